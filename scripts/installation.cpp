#include "scripts/installation.h"

#include "scripts/addresses.h"

namespace korvanth {

std::string installationMessage(Language language) {
    const std::string address(kEditorDownloadAddress);
    switch (language) {
        case Language::German:
            return "Geht zunächst ins Internet und downloaded den Mapeditor\n(z.B.: " + address +
                   ").\n Klickt anschließend auf die gedownloadete Datei, dann auf \"Ausführen\" und folgt den "
                   "Installationsanweisungen.";
        case Language::English:
            return "Download the mapeditor\n(e.g.: " + address +
                   ").\n Open the file, hit execute and follow the intallation instructions.";
        case Language::None: break;
    }
    return {};
}

}  // namespace korvanth
