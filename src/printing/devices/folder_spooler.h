#pragma once

#include "printing/devices/spooler.h"

#include <QHash>

namespace morvel {

/// Printers without paper: each job becomes a numbered file in the subfolder that has the printer's name.
class FolderSpooler final : public Spooler {
public:
    explicit FolderSpooler(QString root);

    bool submit(const QString& printer, const QByteArray& job) override;

    /// The subfolders, by name.
    QStringList printers() override;

private:
    QString root;
    QHash<QString, qint64> lastNumbers; ///< so that a full folder is listed only once
};

} // namespace morvel
