#pragma once

#include "backoffice/exchange/takeover.h"
#include "widgets/office/office_screen.h"

#include <optional>

class QLineEdit;

namespace morvel {

struct Services;
class TouchButton;

/// `of_frmImportDB`: takes over the master data of the previous release's database, or runs a statement file of
/// master data. Only the master login on the main database comes here.
class ImportDbScreen : public OfficeScreen {
    Q_OBJECT

public:
    explicit ImportDbScreen(const Services& services, QWidget* parent = nullptr);

private:
    void chooseVariant(TakeoverVariant variant);
    void hidePanel();
    void search();
    void takeOver();
    void importStatementFile();

    const Services& services;
    QWidget* pbKImport;
    QLineEdit* txtDBImport;
    TouchButton* cmdDBImportDone;
    std::optional<TakeoverVariant> TakeoverVariant_;
};

} // namespace morvel
