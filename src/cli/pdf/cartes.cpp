// vdxtool-pdf, which runs "vdxtool carte" and "vdxtool etiquettes": the
// same PDF files as the program's, for scripts.

#include "pdf/cartes.h"
#include "cli/commandes.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "horloge.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>

namespace {

// Fonts need an application; none needs a screen.
class CApplicationSansEcran {
public:
    // The offscreen platform is set only when QT_QPA_PLATFORM is empty, so a platform chosen by
    // the user is kept; it must be set before the QGuiApplication is built.
    CApplicationSansEcran() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    // argc_ and argv_ are members because the application keeps using them; they are declared
    // before application_, so they are built before it and destroyed after it.
    int argc_ = 1;
    // A writable array, because argv must hold char*, not pointers to string literals.
    char nom_[8] = "vdxtool";
    char* argv_[2] = {nom_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// A card's content is built from the fiche, its file name and the folder that holds it.
CContenuCarte contenuDe(const std::filesystem::path& chemin, const CMoment& maintenant) {
    const CFicheVivadex fiche = chargerFiche(chemin, maintenant).fiche;
    return contenuCarte(fiche, chemin.filename().string(), chemin.parent_path().string(),
                        maintenant);
}

int carte(const char* fiche, const char* sortie, bool a6) {
    // The application lives until the PDF has been written, because font use needs it.
    const CApplicationSansEcran application;
    ecrireCarte(sortie, contenuDe(fiche, CHorloge().maintenant()),
                a6 ? CFormatCarte::A6 : CFormatCarte::A4);
    return kSucces;
}

int etiquettes(std::span<char* const> arguments) {
    // Without --grille, the first grid in kGrilles is used.
    const CGrilleEtiquettes* grille = &kGrilles.front();
    std::vector<std::string> chemins;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--grille" && i + 1 < arguments.size()) {
            const std::string_view voulue = arguments[++i];
            // The grid is reset so that a name matching no entry, compared as columns "x" rows
            // such as "3x8", leaves null and becomes a usage error.
            grille = nullptr;
            for (const CGrilleEtiquettes& g : kGrilles) {
                if (voulue == std::to_string(g.colonnes) + "x" + std::to_string(g.lignes)) {
                    grille = &g;
                }
            }
            if (grille == nullptr) {
                return kUsage;
            }
        } else if (argument.starts_with("--")) {
            return kUsage;
        } else {
            chemins.emplace_back(argument);
        }
    }
    // The first path is the output PDF and the rest are fiches, so at least one fiche is needed.
    if (chemins.size() < 2) {
        return kUsage;
    }
    const CApplicationSansEcran application;
    const CMoment maintenant = CHorloge().maintenant();
    std::vector<CContenuCarte> cartes;
    for (std::size_t i = 1; i < chemins.size(); ++i) {
        cartes.push_back(contenuDe(chemins[i], maintenant));
    }
    ecrireEtiquettes(chemins[0], cartes, *grille);
    return kSucces;
}

} // namespace

// Called by vdxtool with its own arguments: "vdxtool carte ..." or
// "vdxtool etiquettes ...".
int main(int argc, char* argv[]) {
    const std::string_view commande = argc > 1 ? argv[1] : "";
    int statut = kUsage;
    try {
        // carte takes exactly a fiche and an output, with --a6 allowed only as a fifth argument.
        if (commande == "carte" &&
            (argc == 4 || (argc == 5 && std::string_view(argv[4]) == "--a6"))) {
            statut = carte(argv[2], argv[3], argc == 5);
        } else if (commande == "etiquettes") {
            statut = etiquettes(std::span(argv + 2, argv + argc));
        }
    } catch (const CErreurArchive& e) {
        // Archive errors get the common unexpected-format message before their own text.
        std::cerr << kMessageFormatInattendu << '\n' << e.what() << '\n';
        return kEchec;
    } catch (const CErreurFichier& e) {
        std::cerr << e.what() << '\n';
        return kEchec;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return kEchec;
    }
    // The usage text is printed for every usage status, including an unknown or missing command.
    if (statut == kUsage) {
        std::cerr << "usage :\n"
                     "  vdxtool carte FICHE.vdx SORTIE.pdf [--a6]\n"
                     "  vdxtool etiquettes SORTIE.pdf FICHE.vdx... [--grille 3x8|3x7|2x7|2x4]\n";
    }
    return statut;
}
