/*
 * Answers the program's platform calls from a queue that the test plans in advance. Each question,
 * input, file or folder choice and dialog first records what was asked. It then takes the front of
 * the queue through `prendre`, which fails the running test when the queue is empty or its front
 * is of another kind. In that case the caller falls back to a neutral answer. Messages are only
 * stored until the test takes them. `restes()` reports whatever is left over, so the fixture can
 * fail the test.
 */
#include "plateformescenario.h"

#include <QTest>

namespace {

// The index follows the order of the `CPrevu` alternatives: a leftover from `prevoirChemin` holds
// a `QString`, index 3, and is reported as "choix de chemin".
QString nature(std::size_t index) {
    static const char* const natures[] = {"réponse à une question", "saisie",   "choix de fichiers",
                                          "choix de chemin",        "dialogue", "choix"};
    return QString::fromUtf8(natures[index]);
}

} // namespace

QList<CPlateformeScenario::CEchange> CPlateformeScenario::prendreMessages() {
    // `std::exchange` returns the messages and leaves the list empty, so the next call sees only
    // newer messages and `restes()` no longer counts these as unread.
    return std::exchange(messages_, {});
}

QStringList CPlateformeScenario::prendreTextes() {
    QStringList textes;
    for (const CEchange& e : prendreMessages()) {
        textes.append(e.texte);
    }
    return textes;
}

// Planned answers come first, in queue order, then unread messages; an empty result means the test
// left nothing behind.
QString CPlateformeScenario::restes() const {
    QStringList restes;
    for (const CPrevu& prevu : file_) {
        restes << QStringLiteral("%1 prévue jamais demandée").arg(nature(prevu.index()));
    }
    for (const CEchange& e : messages_) {
        restes << QStringLiteral("message non lu : « %1 » (%2)").arg(e.texte, e.titre);
    }
    return restes.join(QLatin1Char('\n'));
}

void CPlateformeScenario::vider() {
    file_.clear();
    messages_.clear();
}

// A mismatch does not remove the front, so the planned answer stays in the queue and is also
// reported by `restes()`; the caller receives `nullopt` and picks its own fallback.
template <class T> std::optional<T> CPlateformeScenario::prendre(const QString& demande) {
    if (file_.isEmpty() || !std::holds_alternative<T>(file_.front())) {
        QTest::qFail(qPrintable(QStringLiteral("demande imprévue : %1").arg(demande)), __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    return std::get<T>(file_.takeFirst());
}

void CPlateformeScenario::message(const QString& texte, const QString& titre) {
    messages_.append({texte, titre});
}

bool CPlateformeScenario::question(const QString& texte, const QString& titre) {
    questions_.append({texte, titre});
    // With no planned answer, `nullopt` is not `Oui`, so the question counts as answered "No".
    const std::optional<Reponse> reponse = prendre<Reponse>(texte);
    if (reponse == Reponse::Annuler) {
        QTest::qFail("Annuler prévu pour une question Oui/Non", __FILE__, __LINE__);
    }
    return reponse == Reponse::Oui;
}

CPlateforme::Reponse CPlateformeScenario::questionAnnulable(const QString& texte,
                                                            const QString& titre) {
    questions_.append({texte, titre});
    // With no planned answer the question counts as cancelled.
    return prendre<Reponse>(texte).value_or(Reponse::Annuler);
}

int CPlateformeScenario::choix(const QString& texte, const QString& titre,
                               const QStringList& boutons) {
    questions_.append({texte, titre});
    const std::optional<CChoixRetenu> retenu = prendre<CChoixRetenu>(texte);
    // With no planned choice the last button is taken, e.g. position 2 out of three buttons.
    return retenu ? retenu->position : static_cast<int>(boutons.size()) - 1;
}

std::optional<QString> CPlateformeScenario::saisie(const QString& invite) {
    questions_.append({invite, QStringLiteral("Saisie de ...")});
    const std::optional<CSaisieValeur> valeur = prendre<CSaisieValeur>(invite);
    // A planned `nullopt` (input cancelled) and a missing plan both give `nullopt`.
    return valeur ? valeur->texte : std::nullopt;
}

QStringList CPlateformeScenario::fichierAOuvrir(const QString& titre, const QString& filtre, bool) {
    choixFichiers_.append({titre, filtre, QString()});
    // The multiple-selection flag is ignored; the planned list is returned as it is.
    return prendre<QStringList>(titre).value_or(QStringList());
}

QString CPlateformeScenario::fichierAEnregistrer(const QString& titre, const QString& filtre,
                                                 const QString& propose) {
    choixFichiers_.append({titre, filtre, propose});
    // Save dialogs and folder choices both take a `QString` entry, so `prevoirChemin` serves
    // either.
    return prendre<QString>(titre).value_or(QString());
}

QString CPlateformeScenario::repertoire(const QString& titre) {
    choixFichiers_.append({titre, QString(), QString()});
    return prendre<QString>(titre).value_or(QString());
}

bool CPlateformeScenario::ouvrirAvecLeSysteme(const QString& cheminOuAdresse) {
    // The address is recorded even when the opening is made to fail.
    adresses_.append(cheminOuAdresse);
    return !ouvertureImpossible_;
}

int CPlateformeScenario::executer(QDialog& dialogue) {
    dialogues_.append(dialogue.windowTitle());
    const std::optional<CDialogue> prevu =
        prendre<CDialogue>(QStringLiteral("dialogue « %1 »").arg(dialogue.windowTitle()));
    // The dialog is never run modally. Its result starts as Rejected, so a dialog with no plan, or
    // one that the conduct leaves open, reports Rejected.
    dialogue.setResult(QDialog::Rejected);
    // `conduire` returns false when the dialog is not of the planned type; the conduct is then not
    // run.
    if (prevu && !prevu->conduire(dialogue)) {
        QTest::qFail(qPrintable(QStringLiteral("le dialogue « %1 » n'est pas celui prévu")
                                    .arg(dialogue.windowTitle())),
                     __FILE__, __LINE__);
    }
    return dialogue.result();
}
