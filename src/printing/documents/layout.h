#pragma once

#include "printing/document_builder.h"

#include <QString>

#include <optional>

namespace morvel {

struct Services;

/// The customer receipt's header, footer and print modes, or those of the hospitality receipt.
enum class ReceiptLayout { Customer = 1, Hospitality = 2 };

/// A header or footer. An alignment or print mode that is stored wrongly is none.
struct TextBlock {
    QString text;
    std::optional<Alignment> alignment;
    std::optional<PrintMode> mode;
};

/// What the settings of one layout and their text files say.
struct Layout {
    TextBlock header;
    TextBlock footer;
    std::optional<PrintMode> bodyMode;
    int width = 0; ///< characters per line
};

/// Read afresh for every document.
Layout loadLayout(const Services& services, ReceiptLayout layout);

/// The company's lines for reports and cash receipts, aligned and set like the customer receipt's header.
TextBlock loadCompanyHeader(const Services& services);

} // namespace morvel
