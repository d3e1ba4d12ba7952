/*
 * Shows the "Aujourd'hui" list: a three-column fiche list, a status line, a progress bar for the
 * reading of the stock, and two buttons that only emit request signals. afficher turns the index's
 * rows and unreadable fiches into list rows and a status count; progresser and
 * signalerIndisponible take the indexer's progress and failure; chemins passes on the readable
 * paths listed.
 */
#include "explorer/panneauaujourdhui.h"

#include "explorer/listefiches.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CPanneauAujourdhui::CPanneauAujourdhui(QWidget* parent)
    : QWidget(parent), liste_(new CListeFiches({QStringLiteral("Nom"), QStringLiteral("Espèce"),
                                                QStringLiteral("À surveiller")},
                                               QStringLiteral("Aujourd'hui"), this)),
      etat_(new QLabel(this)), progression_(new QProgressBar(this)),
      cocher_(new QPushButton(QStringLiteral("Cocher la liste"), this)),
      actualiser_(new QPushButton(QStringLiteral("Actualiser"), this)) {
    etat_->setWordWrap(true);
    // Plain text, since the reason given to signalerIndisponible is an error message that must not
    // be read as markup.
    etat_->setTextFormat(Qt::PlainText);
    progression_->setFormat(QStringLiteral("Lecture du cheptel : %v sur %m fiches"));
    progression_->setAccessibleName(QStringLiteral("Lecture du cheptel"));
    progression_->hide();
    cocher_->setAutoDefault(false);
    actualiser_->setAutoDefault(false);
    cocher_->setToolTip(
        QStringLiteral("Coche les animaux de la liste, pour leur donner un repas d'un coup."));
    actualiser_->setToolTip(
        QStringLiteral("Relit l'arborescence et les fiches changées depuis la dernière lecture."));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(cocher_);
    boutons->addWidget(actualiser_);
    boutons->addStretch(1);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addWidget(liste_, 1);
    disposition->addWidget(etat_);
    disposition->addWidget(progression_);
    disposition->addLayout(boutons);
    // Stays until the first list or failure arrives.
    etat_->setText(QStringLiteral("Lecture du cheptel…"));

    connect(cocher_, &QPushButton::clicked, this, &CPanneauAujourdhui::cocherDemande);
    connect(actualiser_, &QPushButton::clicked, this, &CPanneauAujourdhui::actualiserDemande);
}

void CPanneauAujourdhui::afficher(const std::vector<CLigneAujourdhui>& lignes,
                                  const std::vector<CFicheIndexee>& illisibles) {
    std::vector<CListeFiches::CLigne> lignesListe;
    for (const CLigneAujourdhui& l : lignes) {
        // A flagged weight loss shows the state column in dark red.
        lignesListe.push_back({{QString::fromStdString(l.nom), QString::fromStdString(l.espece),
                                QString::fromStdString(texteEtat(l))},
                               QString::fromStdString(l.chemin),
                               false,
                               l.perte ? QColor(Qt::darkRed) : QColor(),
                               QString()});
    }
    // Unreadable fiches come after the animals, named by their path and marked unreadable so
    // chemins skips them; an empty refusal gives an empty tooltip, so the tooltip falls back to
    // "Fiche illisible".
    for (const CFicheIndexee& f : illisibles) {
        lignesListe.push_back(
            {{QString::fromStdString(f.chemin), QString(), QStringLiteral("Fiche illisible")},
             QString::fromStdString(f.chemin),
             true,
             QColor(Qt::darkRed),
             QString::fromStdString(f.refus.value_or(""))});
    }
    liste_->remplir(lignesListe);
    // One row gives "1 animal à suivre.", three give "3 animaux à suivre."; unreadable fiches are
    // counted apart.
    QString texte = lignes.empty() ? QStringLiteral("Aucun animal à nourrir ni à surveiller.")
                    : lignes.size() == 1
                        ? QStringLiteral("1 animal à suivre.")
                        : QStringLiteral("%1 animaux à suivre.").arg(lignes.size());
    if (!illisibles.empty()) {
        texte += QStringLiteral(" %1 fiche(s) illisible(s).").arg(illisibles.size());
    }
    etat_->setText(texte);
    // Checking is offered only when animals are listed; unreadable fiches alone leave it off.
    cocher_->setEnabled(!lignes.empty());
}

void CPanneauAujourdhui::progresser(int faites, int total) {
    // Hidden once faites reaches total, and for 0 of 0 as well.
    progression_->setVisible(faites < total);
    // A maximum of at least 1, since a 0 to 0 range shows a busy bar instead of a value.
    progression_->setRange(0, std::max(total, 1));
    progression_->setValue(faites);
}

void CPanneauAujourdhui::signalerIndisponible(const QString& raison) {
    // Reading has stopped, so the bar goes; the list keeps its previous rows.
    progression_->hide();
    etat_->setText(QStringLiteral("La liste ne peut être établie : ") + raison);
}

std::vector<std::string> CPanneauAujourdhui::chemins() const {
    return liste_->chemins();
}
