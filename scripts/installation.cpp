/*
 * Builds the download and installation hint as one string, with the editor's address set into the
 * German or English text.
 */
#include "scripts/installation.h"

#include "scripts/addresses.h"

namespace korvanth {

std::string installationMessage(Language language) {
    const std::string address(kEditorDownloadAddress);
    switch (language) {
        case Language::German:
            return "Ladet zuerst den Karteneditor aus dem Internet herunter\n(z.B.: " + address +
                   ").\n Klickt anschließend auf die heruntergeladene Datei, dann auf \"Ausführen\" und folgt den "
                   "Installationsanweisungen.";
        case Language::English:
            return "Download the map editor\n(e.g.: " + address +
                   ").\n Open the downloaded file, click \"Run\" and follow the installation instructions.";
        case Language::None: break;
    }
    // Reached for None, and for a value outside the enum; the caller then gets an empty string.
    return {};
}

}  // namespace korvanth
