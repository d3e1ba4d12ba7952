#pragma once

#include "fichier.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// Runs a write path once whole, to count its write steps, then once with
// each step failing in turn, as a full or failing disk makes them.
// `preparer` puts the files back before each run; `executer` runs the path
// and returns whether it reported success; `verifier(etape, etapes, reussi)`
// checks what it left after the step `etape` of `etapes` failed.
template <class Preparer, class Executer, class Verifier>
void chaqueEtapeEnPanne(Preparer preparer, Executer executer, Verifier verifier) {
    std::size_t etapes = 0;
    preparer();
    {
        const CSimulationPanne jamais(std::numeric_limits<std::size_t>::max(), EIO);
        ASSERT_TRUE(executer());
        etapes = jamais.appels();
    }
    ASSERT_GT(etapes, 0u);
    for (const int erreur : {EIO, ENOSPC, EACCES, EROFS}) {
        for (std::size_t etape = 1; etape <= etapes; ++etape) {
            preparer();
            bool reussi = false;
            {
                const CSimulationPanne panne(etape, erreur);
                reussi = executer();
            }
            SCOPED_TRACE("étape " + std::to_string(etape) + " sur " + std::to_string(etapes) +
                         ", erreur " + std::to_string(erreur));
            verifier(etape, etapes, reussi);
        }
    }
}

// Kills a child process that runs `travail` over and over, at a random
// moment of it, `essais` times; `verifier(essai)` checks what each kill left.
template <class Travail, class Verifier>
void tuerAuHasard(int essais, Travail travail, Verifier verifier) {
    std::mt19937 hasard(20261213);
    for (int essai = 0; essai < essais; ++essai) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            for (;;) {
                travail();
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(hasard));
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);
        SCOPED_TRACE("essai " + std::to_string(essai));
        verifier(essai);
    }
}
