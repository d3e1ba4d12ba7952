#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

// The "OK" and "Cancel" buttons a dialog ends with: OK accepts (through the
// dialog's own accept()), Cancel rejects, as Escape does.
QDialogButtonBox* boutonsOkCancel(QDialog* dialogue);

// Enter presses `defaut` and only it: no other button of the dialog takes
// Enter when it has the focus (a delete button must never).
void reserverEntree(QWidget* dialogue, QPushButton* defaut);

// Tab follows the visual order of a dialog's layout (rows, then the
// controls of each row), whatever order the controls were made in, and
// leaves multi-line boxes as it leaves any field. The fields made of
// several controls have no focus proxy: Tab visits their parts in turn.
void ordonnerTabulation(QWidget* dialogue);
