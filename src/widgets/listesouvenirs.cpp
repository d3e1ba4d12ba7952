/*
 * Binds an editable QComboBox to a list of strings held by reference. remplir copies that list,
 * plus extra values, into the drop-down. retenir puts the typed value at the front of both the
 * list and the drop-down. enlever forgets the selected entry from the list and emits enleve.
 * Changes to the list first pass through modifiable_, which only the context constructor sets. The
 * code silences the drop-down's signals while it changes the drop-down itself.
 */
#include "widgets/listesouvenirs.h"

#include "souvenirs.h"
#include "widgets/donnees.h"

#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

CListeSouvenirs::CListeSouvenirs(std::vector<std::string>& liste, const QString& texteEnlever,
                                 bool trie, QWidget* parent)
    : QWidget(parent), liste_(liste), trie_(trie), deroulant_(new QComboBox(this)) {
    deroulant_->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as a row; new values reach the drop-down
    // only through retenir.
    deroulant_->setInsertPolicy(QComboBox::NoInsert);
    deroulant_->setCompleter(nullptr);
    // Wide enough for a remembered value even while the list is empty.
    deroulant_->setMinimumContentsLength(14);
    deroulant_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Qt selects the entry matching the typed text when the box loses the
    // focus or on Enter, as if the keeper had picked it: typing stays typing.
    disconnect(deroulant_->lineEdit(), &QLineEdit::editingFinished, deroulant_, nullptr);
    disconnect(deroulant_->lineEdit(), &QLineEdit::returnPressed, deroulant_, nullptr);
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(deroulant_, 1);
    // Without a remove-button text, enlever_ stays null and boutonEnlever returns null.
    if (!texteEnlever.isEmpty()) {
        enlever_ = new QPushButton(texteEnlever, this);
        disposition->addWidget(enlever_);
        connect(enlever_, &QPushButton::clicked, this, &CListeSouvenirs::enlever);
    }
    // activated is emitted for the keeper's picks and not for setCurrentIndex, so choisi carries
    // only picks.
    connect(deroulant_, &QComboBox::activated, this, &CListeSouvenirs::choisi);
}

CListeSouvenirs::CListeSouvenirs(const CContexte& contexte, std::vector<std::string>& liste,
                                 const QString& texteEnlever, bool trie, QWidget* parent)
    : CListeSouvenirs(liste, texteEnlever, trie, parent) {
    // The lambda keeps a reference to contexte, which must outlive this widget; each change asks
    // exigerModifiable about the settings file first.
    modifiable_ = [&contexte] { return exigerModifiable(contexte, {CPersistant::kReglages}); };
}

void CListeSouvenirs::remplir(const std::vector<std::string>& autres) {
    // Works on a copy, so the `autres` values show in the drop-down but never enter the remembered
    // list; an `autre` that entreeExacte finds among the values gathered so far is skipped.
    std::vector<std::string> valeurs = liste_;
    for (const std::string& autre : autres) {
        if (!entreeExacte(valeurs, autre)) {
            valeurs.push_back(autre);
        }
    }
    QStringList textes;
    for (const std::string& valeur : valeurs) {
        textes.append(QString::fromStdString(valeur));
    }
    // The stable sort keeps list order among texts the case-blind collator ranks equal, such as
    // "Boa" and "boa".
    if (trie_) {
        QCollator francais{QLocale(QLocale::French, QLocale::France)};
        francais.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(textes.begin(), textes.end(), francais);
    }
    // Signals are silenced while the rows are replaced; index -1 and an empty edit text leave
    // nothing selected after the refill.
    const QSignalBlocker silence(deroulant_);
    deroulant_->clear();
    deroulant_->addItems(textes);
    deroulant_->setCurrentIndex(-1);
    deroulant_->setEditText(QString());
}

std::vector<std::string> CListeSouvenirs::entrees() const {
    std::vector<std::string> entrees;
    entrees.reserve(static_cast<std::size_t>(deroulant_->count()));
    for (int i = 0; i < deroulant_->count(); ++i) {
        entrees.push_back(deroulant_->itemText(i).toStdString());
    }
    return entrees;
}

QString CListeSouvenirs::texte() const {
    return deroulant_->currentText();
}

void CListeSouvenirs::definirTexte(const QString& texte) {
    const QSignalBlocker silence(deroulant_);
    // findText gives -1 when no row has that exact spelling, which clears the selection before the
    // text goes in the edit part.
    deroulant_->setCurrentIndex(
        deroulant_->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive));
    deroulant_->setEditText(texte);
}

void CListeSouvenirs::definirEntree(const QString& texte) {
    const QSignalBlocker silence(deroulant_);
    // The position found in entrees() is a drop-down row, since entrees() reads the rows in order.
    if (const auto entree = entreeExacte(entrees(), texte.toStdString())) {
        deroulant_->setCurrentIndex(static_cast<int>(*entree));
    } else {
        deroulant_->setCurrentIndex(-1);
        deroulant_->setEditText(texte);
    }
}

bool CListeSouvenirs::retenir(const std::string& valeurParallele) {
    const std::string valeur = texte().toStdString();
    // entrees() reads the drop-down, not liste_, so a value shown from `autres` also counts as
    // known; modifiable_ runs only for a new value, so the keeper is told only when something
    // would change.
    if (!estNouvelleValeur(entrees(), valeur) || (modifiable_ && !modifiable_())) {
        return false;
    }
    if (parallele_ != nullptr) {
        retenirAvec(liste_, *parallele_, valeur, valeurParallele);
    } else {
        ::retenir(liste_, valeur);
    }
    const QSignalBlocker silence(deroulant_);
    // Row 0 mirrors the front of the list without a full refill.
    deroulant_->insertItem(0, QString::fromStdString(valeur));
    deroulant_->setCurrentIndex(0);
    return true;
}

void CListeSouvenirs::enlever() {
    const int index = deroulant_->currentIndex();
    // A text typed over the selected row is not that entry, so nothing is forgotten then.
    if (index < 0 || deroulant_->currentText() != deroulant_->itemText(index) ||
        (modifiable_ && !modifiable_())) {
        return;
    }
    const QString entree = deroulant_->itemText(index);
    if (parallele_ != nullptr) {
        oublierAvec(liste_, *parallele_, entree.toStdString());
    } else {
        oublier(liste_, entree.toStdString());
    }
    // The drop-down row itself is not removed here.
    emit enleve(entree);
}
