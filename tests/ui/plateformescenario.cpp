/*
 * Answers and records what the code under test asks of the platform. Each prompting method records
 * the exchange, then prendre pops the front of the planned queue file_ only when it holds the
 * expected kind of answer. Otherwise it fails the running test, and the method falls back to a
 * default: false, Annuler, no input, or an empty list or path. The destructor fails the test if
 * planned answers were never asked for, so a test must plan exactly the answers its code requests,
 * in order.
 */
#include "plateformescenario.h"

#include <QTest>

CPlateformeScenario::~CPlateformeScenario() {
    // Leftovers are reported with their count, so planning two answers that are never asked for
    // gives "2 réponse(s) …".
    if (!file_.isEmpty()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 réponse(s) prévue(s) jamais demandée(s)").arg(file_.size())),
            __FILE__, __LINE__);
    }
}

QStringList CPlateformeScenario::textes() const {
    QStringList textes;
    for (const CEchange& e : echanges_) {
        textes.append(e.texte);
    }
    return textes;
}

template <class T> std::optional<T> CPlateformeScenario::prendre(const QString& demande) {
    // A wrong kind of answer at the front stays queued, so the destructor reports it too.
    if (file_.isEmpty() || !std::holds_alternative<T>(file_.front())) {
        QTest::qFail(qPrintable(QStringLiteral("demande imprévue : %1").arg(demande)), __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    return std::get<T>(file_.takeFirst());
}

void CPlateformeScenario::message(const QString& texte, const QString& titre) {
    echanges_.append({texte, titre});
}

bool CPlateformeScenario::question(const QString& texte, const QString& titre) {
    echanges_.append({texte, titre});
    const std::optional<Reponse> reponse = prendre<Reponse>(texte);
    // An unplanned question also returns false, because nullopt never equals Oui.
    if (reponse == Reponse::Annuler) {
        QTest::qFail("Annuler prévu pour une question Oui/Non", __FILE__, __LINE__);
    }
    return reponse == Reponse::Oui;
}

CPlateforme::Reponse CPlateformeScenario::questionAnnulable(const QString& texte,
                                                            const QString& titre) {
    echanges_.append({texte, titre});
    return prendre<Reponse>(texte).value_or(Reponse::Annuler);
}

std::optional<QString> CPlateformeScenario::saisie(const QString& invite) {
    // saisie receives no caption, so the exchange is recorded with a fixed one.
    echanges_.append({invite, QStringLiteral("Saisie de ...")});
    const std::optional<CSaisieValeur> valeur = prendre<CSaisieValeur>(invite);
    // A planned cancelled input and an unplanned input both give nullopt; only the second one
    // fails the test.
    return valeur ? valeur->texte : std::nullopt;
}

// File and folder choices are not added to echanges_; the title only names the request if the test
// fails.
QStringList CPlateformeScenario::fichierAOuvrir(const QString& titre, const QString&, bool) {
    return prendre<QStringList>(titre).value_or(QStringList());
}

QString CPlateformeScenario::fichierAEnregistrer(const QString& titre, const QString&,
                                                 const QString&) {
    return prendre<QString>(titre).value_or(QString());
}

QString CPlateformeScenario::repertoire(const QString& titre) {
    return prendre<QString>(titre).value_or(QString());
}

// Each address is kept for adressesOuvertes(), and nothing is taken from the queue.
bool CPlateformeScenario::ouvrirAvecLeSysteme(const QString& cheminOuAdresse) {
    adresses_.append(cheminOuAdresse);
    return true;
}
