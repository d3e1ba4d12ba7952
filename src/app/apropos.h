#pragma once

#include <QDialog>

// "A propos de Vivadex".
class CAPropos : public QDialog {
    Q_OBJECT

public:
    explicit CAPropos(QWidget* parent = nullptr);
};
