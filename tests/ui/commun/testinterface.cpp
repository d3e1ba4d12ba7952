/*
 * Gives every test function a fresh scripted platform before its own set-up. After its own
 * tear-down, leftovers on the platform fail the test.
 */
#include "testinterface.h"

#include <QTest>

void CTestInterface::init() {
    plateforme_ = std::make_unique<CPlateformeScenario>();
    preparer();
}

void CTestInterface::cleanup() {
    terminer();
    const QString restes = plateforme_->restes();
    // `QVERIFY2` returns from `cleanup()` when it fails, so the platform is emptied before the
    // check, not after.
    plateforme_->vider();
    QVERIFY2(restes.isEmpty(), qPrintable(restes));
}
