// Decimal-comma formatting and reading of dialog numbers.
#include "transforms/DialogNumber.h"

#include "core/RoundTo.h"
#include "generators/LengthEntry.h"

namespace velmar {

String FormatDialogNumber(double value, bool twoDecimals) {
    // Rounding comes before formatting, so 3.14159 with two decimals gives "3,14".
    String text = FormatNumberG(twoDecimals ? RoundTo(value, 2) : value);
    text.ReplaceChar('.', ',');
    return text;
}

double ReadDialogNumber(const char* text) {
    String work(text);
    // Works on a copy: "12,5 mm" becomes "12.5 mm" and reads as 12.5.
    DecimalCommaToPoint(work);
    return ReadLeadingNumber(work.CStr());
}

} // namespace velmar
