#pragma once

#include "plateformescenario.h"

#include <QObject>
#include <memory>

// The base of every interface test: each test function gets a fresh scripted
// platform, and fails under its own name when it leaves a planned answer
// unused or a message unread.
class CTestInterface : public QObject {
    Q_OBJECT

protected:
    CPlateformeScenario& plateforme() { return *plateforme_; }
    // Each test's own set-up, run after the fresh platform is made.
    virtual void preparer() {}
    // Each test's own tear-down, run before the platform is checked.
    virtual void terminer() {}

private slots:
    // Derived tests must not declare init() or cleanup(): those would hide
    // these; they override preparer() and terminer().
    void init();
    void cleanup();

private:
    std::unique_ptr<CPlateformeScenario> plateforme_;
};
