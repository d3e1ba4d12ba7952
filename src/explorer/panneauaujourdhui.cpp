#include "explorer/panneauaujourdhui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRoleChemin = Qt::UserRole;
// Lines of animals carry their path; those of unreadable fiches too, but
// they are not checked by "Cocher la liste".
constexpr int kRoleIllisible = Qt::UserRole + 1;

} // namespace

CPanneauAujourdhui::CPanneauAujourdhui(QWidget* parent)
    : QGroupBox(QStringLiteral("Aujourd'hui"), parent), liste_(new QTreeWidget(this)),
      etat_(new QLabel(this)), progression_(new QProgressBar(this)),
      cocher_(new QPushButton(QStringLiteral("Cocher la liste"), this)),
      actualiser_(new QPushButton(QStringLiteral("Actualiser"), this)) {
    liste_->setHeaderLabels(
        {QStringLiteral("Nom"), QStringLiteral("Espèce"), QStringLiteral("À surveiller")});
    liste_->setAccessibleName(QStringLiteral("Aujourd'hui"));
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste_->header()->setStretchLastSection(true);
    etat_->setWordWrap(true);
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
    disposition->addWidget(liste_, 1);
    disposition->addWidget(etat_);
    disposition->addWidget(progression_);
    disposition->addLayout(boutons);
    etat_->setText(QStringLiteral("Lecture du cheptel…"));

    connect(liste_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr) {
            emit ficheChoisie(item->data(0, kRoleChemin).toString());
        }
    });
    connect(liste_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        emit ficheOuverte(item->data(0, kRoleChemin).toString());
    });
    connect(cocher_, &QPushButton::clicked, this, &CPanneauAujourdhui::cocherDemande);
    connect(actualiser_, &QPushButton::clicked, this, &CPanneauAujourdhui::actualiserDemande);
}

void CPanneauAujourdhui::afficher(const std::vector<CLigneAujourdhui>& lignes,
                                  const std::vector<CFicheIndexee>& illisibles) {
    const QString courant = liste_->currentItem() != nullptr
                                ? liste_->currentItem()->data(0, kRoleChemin).toString()
                                : QString();
    const QSignalBlocker silence(liste_);
    liste_->clear();
    QList<QTreeWidgetItem*> items;
    for (const CLigneAujourdhui& l : lignes) {
        auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(l.nom),
                                                     QString::fromStdString(l.espece),
                                                     QString::fromStdString(texteEtat(l))});
        item->setData(0, kRoleChemin, QString::fromStdString(l.chemin));
        item->setToolTip(0, QString::fromStdString(l.chemin));
        // The column is narrow beside the tree: the whole text on hover.
        item->setToolTip(2, item->text(2));
        if (l.perte) {
            item->setForeground(2, QColor(Qt::darkRed));
        }
        items << item;
    }
    for (const CFicheIndexee& f : illisibles) {
        auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(f.chemin), QString(),
                                                     QStringLiteral("Fiche illisible")});
        item->setData(0, kRoleChemin, QString::fromStdString(f.chemin));
        item->setData(0, kRoleIllisible, true);
        item->setToolTip(2, QString::fromStdString(f.refus.value_or("")));
        item->setForeground(2, QColor(Qt::darkRed));
        items << item;
    }
    liste_->addTopLevelItems(items);
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, kRoleChemin).toString() == courant) {
            liste_->setCurrentItem(item);
        }
    }
    QString texte = lignes.empty() ? QStringLiteral("Aucun animal à nourrir ni à surveiller.")
                    : lignes.size() == 1
                        ? QStringLiteral("1 animal à suivre.")
                        : QStringLiteral("%1 animaux à suivre.").arg(lignes.size());
    if (!illisibles.empty()) {
        texte += QStringLiteral(" %1 fiche(s) illisible(s).").arg(illisibles.size());
    }
    etat_->setText(texte);
    cocher_->setEnabled(!lignes.empty());
}

void CPanneauAujourdhui::progresser(int faites, int total) {
    progression_->setVisible(faites < total);
    progression_->setRange(0, std::max(total, 1));
    progression_->setValue(faites);
}

void CPanneauAujourdhui::signalerIndisponible(const QString& raison) {
    progression_->hide();
    etat_->setText(QStringLiteral("La liste ne peut être établie : ") + raison);
}

std::vector<std::string> CPanneauAujourdhui::chemins() const {
    std::vector<std::string> liste;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = liste_->topLevelItem(i);
        if (!item->data(0, kRoleIllisible).toBool()) {
            liste.push_back(item->data(0, kRoleChemin).toString().toStdString());
        }
    }
    return liste;
}
