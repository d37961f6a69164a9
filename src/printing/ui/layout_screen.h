#pragma once

#include "printing/layout_settings.h"
#include "widgets/office/office_screen.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;

namespace morvel {

class Devices;
class SettingsPage;
struct Services;

/// `of_frmSettBon`: header, footer and their print modes of the customer and the hospitality receipt, with a preview
/// of the item lines and a test print. It opens the item-formula editor.
class LayoutScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    LayoutScreen(const Services& services, Devices& devices, QWidget* parent = nullptr);

private:
    /// A header or a footer with its alignment keys and print mode.
    struct Block {
        QPlainTextEdit* text;
        QLineEdit* font;
        QString position; ///< as stored: "0" left, "1" right, "2" centred
        QString filledPosition;
    };
    struct Page {
        ReceiptLayout layout;
        Block header;
        Block footer;
        QPlainTextEdit* preview;
        SettingsPage* tab;
    };

    SettingsPage* makePage(Page& page, const QString& prefix, const QString& fontPrefix, const QString& keyPrefix);
    QWidget* makeBlock(Block& block, const QString& caption, const QString& keyName, const QString& keySuffix);
    void align(Block& block, const QString& position);
    Page& shown();
    void loadTab(Page& page);
    void showPreview(Page& page);
    bool save(Page& page);
    void testPrint();
    void openFormulas();

    const Services& services;
    Devices& devices;
    std::array<Page, 2> pages;
    TouchButton* cmdSaveBonFooter;
};

} // namespace morvel
