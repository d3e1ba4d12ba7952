/*
 * Checks that CApplicationProtegee catches an exception leaving a slot started by a button click,
 * reports it through the test platform, and lets later clicks run. The test's own main builds that
 * application type, because the test finds it as the current QCoreApplication instance.
 */
#include "app/applicationprotegee.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "testinterface.h"

#include <QPushButton>
#include <QTest>
#include <new>

// An operation that throws, started from a click as a keeper starts it.
class TestApplicationProtegee : public CTestInterface {
    Q_OBJECT

private slots:
    void aFailingOperationIsToldAndTheProgramGoesOn();
};

void TestApplicationProtegee::aFailingOperationIsToldAndTheProgramGoesOn() {
    auto* application = qobject_cast<CApplicationProtegee*>(QCoreApplication::instance());
    QVERIFY(application != nullptr);
    // Messages go to the test platform so they can be read back; it is set to null again after the
    // checks.
    application->definirPlateforme(&plateforme());
    QPushButton bouton(QStringLiteral("Copier fiche"));
    bouton.show();
    int essais = 0;
    QObject::connect(&bouton, &QPushButton::clicked, [&essais] {
        ++essais;
        if (essais == 1) {
            // As "2000000000" copies once did: far more than memory holds.
            std::vector<char> enorme(std::size_t{1} << 62);
        }
        if (essais == 2) {
            throw CErreurFichier("Le fichier « boa.vdx » n'existe pas.");
        }
    });
    QTest::mouseClick(&bouton, Qt::LeftButton);
    QTest::mouseClick(&bouton, Qt::LeftButton);
    // The third click throws nothing and still runs, which shows the program went on.
    QTest::mouseClick(&bouton, Qt::LeftButton);
    QCOMPARE(essais, 3);
    // One message per failure, with the "!!!!" kind, in click order; the file error's own text
    // follows the line about the abandoned operation.
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{
                 {"Mémoire insuffisante : l'opération a été abandonnée.\nVivadex continue ; "
                  "enregistrez vos fiches ouvertes.",
                  "!!!!"},
                 {"L'opération a été abandonnée :\nLe fichier « boa.vdx » n'existe pas.\nVivadex "
                  "continue ; enregistrez vos fiches ouvertes.",
                  "!!!!"}}));
    application->definirPlateforme(nullptr);
}

int main(int argc, char* argv[]) {
    CApplicationProtegee application(argc, argv);
    TestApplicationProtegee test;
    // The application object must exist before qExec, so the test finds it as the instance.
    return QTest::qExec(&test, argc, argv);
}

#include "applicationprotegee_test.moc"
