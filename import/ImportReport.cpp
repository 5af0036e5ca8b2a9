// The message of what an import changed or left out.
#include "import/ImportReport.h"

namespace velmar {

namespace {

struct KindText {
    const char* one;
    const char* many;
    const char* what;
};

// In the order of LeftOut.
constexpr KindText kTexts[] = {
    {"Verlauf", "Verläufe", "als Flächenfarbe übernommen"},
    {"Muster", "Muster", "ausgelassen"},
    {"Filter", "Filter", "ausgelassen"},
    {"Maske", "Masken", "ausgelassen"},
    {"Beschneidungspfad", "Beschneidungspfade", "ausgelassen"},
    {"Bild", "Bilder", "ausgelassen"},
    {"Markierung", "Markierungen", "ausgelassen"},
    {"Fläche oder Linie unter 50 % Deckkraft", "Flächen oder Linien unter 50 % Deckkraft",
     "nicht gezeichnet"},
    {"ausgeblendetes Element", "ausgeblendete Elemente", "ausgelassen"},
    {"Element mit ungültigen Zahlen", "Elemente mit ungültigen Zahlen", "ausgelassen"},
    {"zu tief verschachteltes Element", "zu tief verschachtelte Elemente", "ausgelassen"},
    {"unbekanntes Element", "unbekannte Elemente", "ausgelassen"},
    {"leerer Text", "leere Texte", "ausgelassen"},
    {"Punkt", "Punkte", "ausgelassen"},
    {"gefüllte Fläche (SOLID, TRACE, 3DFACE)", "gefüllte Flächen (SOLID, TRACE, 3DFACE)", "ausgelassen"},
    {"anderes CAD-Objekt", "andere CAD-Objekte", "ausgelassen"},
};
static_assert(std::size(kTexts) == static_cast<int>(LeftOut::Count));

} // namespace

bool ImportReport::IsEmpty() const {
    for (unsigned n : counts_) {
        if (n > 0)
            return false;
    }
    return true;
}

std::string ImportReport::Message() const {
    std::string message;
    for (int i = 0; i < static_cast<int>(LeftOut::Count); ++i) {
        const unsigned n = counts_[i];
        if (n == 0)
            continue;
        if (!message.empty())
            message += ", ";
        message += std::to_string(n);
        message += ' ';
        message += n == 1 ? kTexts[i].one : kTexts[i].many;
        message += ' ';
        message += kTexts[i].what;
    }
    return message;
}

} // namespace velmar
