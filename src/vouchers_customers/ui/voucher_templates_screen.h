#pragma once

#include "core/records/voucher_templates.h"
#include "widgets/office/list_editor_screen.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace morvel {

class DayPrompt;

/// A template with the name of the operator who may sell from it.
struct ListedTemplate : VoucherTemplate {
    QString operatorName; ///< "Alle" for all
};

/// `of_frmGutscheinSett`: the templates that the register's voucher sale offers.
class VoucherTemplatesScreen : public ListEditorScreen<ListedTemplate> {
public:
    explicit VoucherTemplatesScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    std::vector<ListedTemplate> readRecords() override;
    void showRecord(const ListedTemplate& shown) override;
    bool saveRecord(ListedTemplate edited) override;
    bool deleteRecord(const ListedTemplate& shown) override;
    void newPressed() override;
    void savePressed() override;

private:
    /// The fields as a template, or nothing with the wrong ones marked or named.
    std::optional<VoucherTemplate> entered();
    bool readDays(QLineEdit* first, QLineEdit* last);
    void saveCopy();
    /// After a save the list is read anew and the editor keeps what it shows; a saved template that was opened, or
    /// the copy, is opened again.
    void showSaved(std::optional<Id> id);
    bool eventFilter(QObject* watched, QEvent* event) override;

    const Services& services;
    QLineEdit* txtGSNr;
    QComboBox* cmbPersonal;
    QCheckBox* CheckGSPersonal;
    QLineEdit* txtGSPrice;
    QCheckBox* CheckGSPrice;
    QCheckBox* CheckGSdauer;
    QLineEdit* txtDatumVon;
    QLineEdit* txtDatumBis;
    QCheckBox* CheckVorlageValidate;
    QLineEdit* txtDatumVon1;
    QLineEdit* txtDatumBis1;
    QPlainTextEdit* txtGSText;
    DayPrompt* pbCalendUser;
    Id savedId = 0; ///< GSVID of the last template saved
};

} // namespace morvel
