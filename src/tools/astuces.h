#pragma once

#include <QDialog>
#include <random>
#include <string>

class CPersistant;
class QCheckBox;
class QTextBrowser;

// "Les astuces de Vivadex": a tip drawn at random from the tips file.
class CAstuces : public QDialog {
    Q_OBJECT

public:
    // `fichier` is the tips file; `graine` seeds the draw.
    CAstuces(CPersistant& persistant, std::string fichier, unsigned graine,
             QWidget* parent = nullptr);

    QTextBrowser* texte() const { return texte_; }
    QCheckBox* auDemarrage() const { return auDemarrage_; }

    void astuceSuivante();
    // "Fermer": the check box becomes the start-up setting.
    void fermer();

private:
    CPersistant& persistant_;
    std::string fichier_;
    std::mt19937 hasard_;
    QTextBrowser* texte_;
    QCheckBox* auDemarrage_;
};
