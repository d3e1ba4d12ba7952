#pragma once

#include "horloge.h"
#include "persistant.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"

// A platform that answers nothing: the benchmarks open no dialog.
class CPlateformeMuette final : public CPlateforme {
public:
    void message(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
    Reponse questionAnnulable(const QString&, const QString&) override { return Reponse::Annuler; }
    int choix(const QString&, const QString&, const QStringList& boutons) override {
        return static_cast<int>(boutons.size()) - 1;
    }
    std::optional<QString> saisie(const QString&) override { return std::nullopt; }
    QStringList fichierAOuvrir(const QString&, const QString&, bool) override { return {}; }
    QString fichierAEnregistrer(const QString&, const QString&, const QString&) override {
        return {};
    }
    QString repertoire(const QString&) override { return {}; }
    bool ouvrirAvecLeSysteme(const QString&) override { return false; }
    int executer(QDialog&) override { return 0; }
};

// The context of the widget benchmarks: the silent platform, fresh shared data
// and the real clock.
struct CContexteMuet {
    CPlateformeMuette plateforme;
    CPersistant persistant;
    CHorloge horloge;
    CContexte contexte{plateforme, persistant, horloge, "/D"};
};
