#pragma once

#include "printing/documents/layout.h"
#include "printing/print_result.h"

#include <QString>

#include <optional>

namespace morvel {

class Devices;
struct Services;

/// The words of a sample receipt: the language file's, or the device settings' fixed German ones.
enum class SampleWording { Language, FixedGerman };

/// Where a sample receipt's title and total are set: in double width, or in the role's title font.
enum class SampleTitle { DoubleWidth, RoleFont };

/// Which stored pictures a sample receipt shows.
enum class SampleLogos {
    None,
    LayoutKeys, ///< the top logo of the layout's own keys (BPLogo and its kin)
    Role,       ///< the role's top and bottom logos
};

/// A receipt of one article at 11,00 with 19 % VAT, by which the settings screens show a layout on paper.
struct SampleReceipt {
    ReceiptLayout layout = ReceiptLayout::Customer;
    SampleWording wording = SampleWording::Language;
    SampleTitle title = SampleTitle::DoubleWidth;
    SampleLogos logos = SampleLogos::None;
    int rateWidth = 2;                 ///< of the VAT rate in the tax line
    QString body;                      ///< the item lines; empty ones print nothing
    std::optional<char> bodyModeShown; ///< in place of the layout's print mode of the item lines
};

/// Prints the sample on the named printer, with the commands of the role on which receipts are printed and the layout
/// as the settings hold it now.
PrintResult PrintSampleReceipt(const Services& services, Devices& devices, const QString& printer,
                               const SampleReceipt& sample);

} // namespace morvel
