/*
 * Dialog that shows a random tip from the tips file and keeps the start-up choice. The constructor
 * builds the layout and draws the first tip. Each "Astuce suivante" rereads the whole file, takes
 * the count from its first line and draws an index with the generator seeded by `graine`, so the
 * same seed gives the same sequence of tips. "Fermer" copies the check box into the settings
 * before accepting.
 */
#include "tools/astuces.h"

#include "cp1252.h"
#include "fichier.h"
#include "persistant.h"
#include "tools/coeur/astuces.h"
#include "widgets/clavier.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

CAstuces::CAstuces(CPersistant& persistant, std::string fichier, unsigned graine, QWidget* parent)
    : QDialog(parent), persistant_(persistant), fichier_(std::move(fichier)), hasard_(graine),
      texte_(new QTextBrowser(this)),
      auDemarrage_(new QCheckBox(QStringLiteral("Afficher les astuces au démarrage"), this)) {
    setWindowTitle(QStringLiteral("Les astuces de Vivadex"));
    auto* image = new QLabel(this);
    // The program's picture, from the window that opens the tips.
    image->setPixmap(windowIcon().pixmap(48, 48));
    texte_->setAccessibleName(QStringLiteral("Astuce"));
    // Any nonzero setting shows as checked.
    auDemarrage_->setChecked(persistant_.astucesAuDemarrage != 0);
    // A setting that could not be saved is not offered.
    auDemarrage_->setEnabled(persistant_.modifiable(CPersistant::kReglages));
    auto* suivante = new QPushButton(QStringLiteral("Astuce suivante"), this);
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    reserverEntree(this, fermer);
    auto* haut = new QHBoxLayout;
    haut->addWidget(image, 0, Qt::AlignTop);
    haut->addWidget(texte_, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(auDemarrage_);
    bas->addStretch();
    bas->addWidget(suivante);
    bas->addWidget(fermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut, 1);
    disposition->addLayout(bas);
    resize(520, 300);
    connect(suivante, &QPushButton::clicked, this, &CAstuces::astuceSuivante);
    connect(fermer, &QPushButton::clicked, this, &CAstuces::fermer);
    // The first draw happens before the dialog is shown, so it opens with a tip already in place.
    astuceSuivante();
}

void CAstuces::astuceSuivante() {
    std::string contenu;
    try {
        // The file is read again on every click. If it cannot be read, the box keeps its previous
        // tip, or stays empty at opening, and no message is given.
        const std::vector<std::uint8_t> octets = lireFichier(fichier_);
        contenu = texteDeFichier({reinterpret_cast<const char*>(octets.data()), octets.size()});
    } catch (const CErreurFichier&) {
        return;
    }
    const std::optional<int> nombre = nombreAstuces(contenu);
    if (!nombre || *nombre <= 0) {
        texte_->setPlainText(QStringLiteral("Aucune astuce n'est disponible : le fichier des "
                                            "astuces ne dit pas combien il en contient."));
        return;
    }
    // The count is positive here, so the modulo never divides by zero. For example, a draw of
    // 1234567 with 10 tips gives tip 7.
    const int numero = static_cast<int>(hasard_() % static_cast<unsigned>(*nombre));
    texte_->setPlainText(QStringLiteral("Saviez vous que ...\n\n") +
                         QString::fromStdString(astuce(contenu, numero)));
}

void CAstuces::fermer() {
    // Only "Fermer" stores the choice; closing the window another way leaves the setting as it
    // was. When the settings cannot be saved, the box is disabled, so it still holds the value
    // read.
    persistant_.astucesAuDemarrage = auDemarrage_->isChecked() ? 1 : 0;
    accept();
}
