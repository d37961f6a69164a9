#pragma once

#include "widgets/dialogs/dialogs.h"

namespace morvel {

/// The dialogs as the user sees them.
class ScreenDialogs : public Dialogs {
public:
    int showMessage(QWidget* owner, const Message& message) override;
    QString chooseFileToOpen(QWidget* owner, const FileRequest& request) override;
    QString chooseFileToSave(QWidget* owner, const FileRequest& request) override;
    QString chooseFolder(QWidget* owner, const FileRequest& request) override;
    std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) override;
    std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& initial) override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
};

} // namespace morvel
