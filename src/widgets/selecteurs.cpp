/*
 * Date and time pickers share one base: a check box saying whether the value is known, beside a
 * French-locale editor that the box enables or disables. Every change of the box or editor emits
 * change, which also clears illisible_, a stored text that could not be read. texte returns that
 * text unchanged until the picker is changed. Otherwise texte gives kSansDate when the box is
 * unchecked and the formatted value when it is checked. definirTexte reads a stored text back into
 * the picker.
 */
#include "widgets/selecteurs.h"

#include "widgets/dates.h"

#include "valeurs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QTimeEdit>

CSelecteurTemps::CSelecteurTemps(QDateTimeEdit* editeur, const QString& nomCase, QWidget* parent)
    : QWidget(parent), case_(new QCheckBox(this)) {
    // The subclass makes the editor without a parent; setParent makes it a child, so the subclass
    // can find it with findChild.
    editeur->setParent(this);
    editeur->setLocale(QLocale(QLocale::French, QLocale::France));
    // The whole date stays readable in a narrow column.
    editeur->setMinimumWidth(editeur->sizeHint().width());
    // A new picker starts with a value; the box is checked before its connections exist.
    case_->setChecked(true);
    case_->setAccessibleName(nomCase);
    case_->setToolTip(nomCase);
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(case_);
    disposition->addWidget(editeur, 1);
    connect(case_, &QCheckBox::toggled, editeur, &QWidget::setEnabled);
    connect(case_, &QCheckBox::toggled, this, &CSelecteurTemps::change);
    connect(editeur, &QDateTimeEdit::dateTimeChanged, this, &CSelecteurTemps::change);
    // Any change, from the keeper or from code, drops the unreadable text, so texte then reports
    // the picker's own value.
    connect(this, &CSelecteurTemps::change, this, [this] { illisible_.reset(); });
}

bool CSelecteurTemps::aUneValeur() const {
    return case_->isChecked();
}

void CSelecteurTemps::definirPresence(bool presente) {
    case_->setChecked(presente);
}

void CSelecteurTemps::garderIlisible(const std::string& texte, bool lu) {
    // A text that was read, or the no-date text, keeps nothing, because the picker can show it
    // itself; a text lireDate rejects is kept and returned unchanged.
    illisible_ = lu || texte == kSansDate ? std::nullopt : std::optional(texte);
}

// editeur_ is looked up after the base constructor has made the editor a child, and it is the only
// QDateEdit child.
CSelecteurDate::CSelecteurDate(QWidget* parent)
    : CSelecteurTemps(new QDateEdit, QStringLiteral("Date connue"), parent),
      editeur_(findChild<QDateEdit*>()) {
    editeur_->setCalendarPopup(true);
    editeur_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
}

void CSelecteurDate::rendreObligatoire() {
    obligatoire_ = true;
    caseValeur()->hide();
    definirPresence(true);
}

void CSelecteurDate::definirDateParDefaut(const QDate& date) {
    // Blocking this widget stops the change it would relay from the editor, so a default date
    // neither reports a change nor drops an unreadable text.
    const QSignalBlocker silence(this);
    editeur_->setDate(date);
}

std::optional<QDate> CSelecteurDate::date() const {
    return aUneValeur() ? std::optional(editeur_->date()) : std::nullopt;
}

void CSelecteurDate::definirDate(const std::optional<QDate>& date) {
    if (date) {
        // Without a date, the editor keeps its last date and only the box is unchecked, so
        // checking it again shows that date.
        editeur_->setDate(*date);
    }
    definirPresence(date.has_value());
}

CSelecteurHeure::CSelecteurHeure(QWidget* parent)
    : CSelecteurTemps(new QTimeEdit, QStringLiteral("Heure connue"), parent),
      editeur_(findChild<QTimeEdit*>()) {
    editeur_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

std::optional<QTime> CSelecteurHeure::heure() const {
    return aUneValeur() ? std::optional(editeur_->time()) : std::nullopt;
}

void CSelecteurHeure::definirHeure(const std::optional<QTime>& heure) {
    if (heure) {
        editeur_->setTime(*heure);
    }
    definirPresence(heure.has_value());
}

std::string CSelecteurDate::texte() const {
    if (illisible()) {
        return *illisible();
    }
    const std::optional<QDate> jour = date();
    if (!jour) {
        return kSansDate;
    }
    return texteDate(depuisQDate(*jour));
}

void CSelecteurDate::definirTexte(const std::string& texte) {
    const auto jour = lireDate(texte);
    // A required picker never gets nullopt, so an unreadable text leaves its date and box as they
    // were; garderIlisible must run after definirDate, whose change would otherwise clear the kept
    // text.
    if (jour || !obligatoire_) {
        definirDate(jour ? std::optional(versQDate(*jour)) : std::nullopt);
    }
    // A picker that always holds a date shows it for an empty text as for "?".
    garderIlisible(texte, jour.has_value() || (obligatoire_ && texte.empty()));
}

std::string CSelecteurHeure::texte() const {
    if (illisible()) {
        return *illisible();
    }
    const std::optional<QTime> temps = heure();
    if (!temps) {
        return kSansDate;
    }
    return texteHeure(temps->hour(), temps->minute(), temps->second());
}

void CSelecteurHeure::definirTexte(const std::string& texte) {
    const auto temps = lireHeure(texte);
    // An unreadable text unchecks the box, and the editor keeps its previous time.
    definirHeure(temps ? std::optional(QTime(temps->heure, temps->minute, temps->seconde))
                       : std::nullopt);
    // This comes after definirHeure, because the change that definirHeure triggers clears any kept
    // text.
    garderIlisible(texte, temps.has_value());
}
