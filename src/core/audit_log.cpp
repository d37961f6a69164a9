#include "core/audit_log.h"

#include "core/cipher.h"
#include "core/clock.h"
#include "core/dates.h"
#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/logging.h"
#include "core/program_folder.h"

#include <QFileInfo>

#include <future>
#include <memory>
#include <utility>

namespace morvel {

AuditLog::AuditLog(const ProgramFolder& folder, const Clock& clock, const Cipher& cipher)
    : clock(clock), cipher(cipher), writer([this] { work(); })
{
    const QString path = folder.path("data/protokol.posdb");
    const QString backup = folder.path("defaultbackup/protokol.posdb");
    // An emptied file hides what was recorded as well as a deleted one does.
    const QFileInfo file(path);
    const bool absent = !file.exists() || file.size() == 0;
    try {
        // A connection serves the thread that opened it only.
        onWriter<void>([&] {
            if (absent && QFileInfo::exists(backup))
                replaceFile(path, readFile(backup), FileAccess::OwnerOnly);
            db.emplace();
            db->open(DatabaseSource::file(path), IfMissing::Create);
            const std::vector<Table> tables = auditTables();
            const bool kept = db->tableNames().contains(tables.front().name, Qt::CaseInsensitive);
            missing = absent || !kept;
            if (kept)
                return;
            Transaction transaction(*db);
            createTables(*db, tables);
            transaction.commit();
        });
    } catch (...) {
        stop();
        throw;
    }
}

AuditLog::~AuditLog()
{
    stop();
}

void AuditLog::stop()
{
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    woken.notify_one();
    writer.join();
}

template <typename Result>
Result AuditLog::onWriter(std::function<Result()> task)
{
    // Shared with the writer, which may still be leaving the task when its result is here.
    const auto handed = std::make_shared<std::packaged_task<Result()>>(std::move(task));
    std::future<Result> result = handed->get_future();
    {
        const std::scoped_lock lock(mutex);
        tasks.emplace_back([handed] { (*handed)(); });
    }
    woken.notify_one();
    return result.get();
}

void AuditLog::work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex);
            woken.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty()) {
                db.reset(); // closed by the thread that opened it
                return;
            }
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        try {
            task();
        } catch (const std::exception& failure) {
            qCCritical(auditLog).noquote() << "a task failed:" << typeOf(failure) << failure.what();
        }
    }
}

void AuditLog::append(const QString& action)
{
    appendAll({action});
}

void AuditLog::appendAll(const QStringList& actions)
{
    const QString now = formatDateTime(clock.now());
    {
        const std::scoped_lock lock(mutex);
        for (const QString& action : actions)
            appended.push_back({now, action});
        if (writeHanded)
            return; // the write that is waiting takes them too
        tasks.emplace_back([this] { writeWaiting(); });
        writeHanded = true;
    }
    woken.notify_one();
}

void AuditLog::writeWaiting()
{
    {
        const std::scoped_lock lock(mutex);
        writeHanded = false;
        for (Entry& entry : appended)
            unwritten.push_back(std::move(entry));
        appended.clear();
    }
    if (unwritten.empty() || !db)
        return;
    const auto write = [&](const Entry& entry) {
        db->execute("INSERT INTO TBL_AUSWERTUNG (Datum, Aktion, Checkprotocol) VALUES (?, ?, ?)",
                    {entry.moment, entry.action, cipher.checkValue(entry.moment + entry.action, CipherKey::AuditLog)});
    };
    try {
        if (unwritten.size() == 1) { // one row is whole by itself
            write(unwritten.front());
        } else {
            Transaction transaction(*db);
            for (const Entry& entry : unwritten)
                write(entry);
            transaction.commit();
        }
        unwritten.clear();
    } catch (const Failure& failure) {
        qCWarning(auditLog).noquote() << "a row is not written yet:" << failure.what();
    }
}

void AuditLog::flush()
{
    onWriter<void>([] {});
}

QStringList AuditLog::actions()
{
    return onWriter<QStringList>([this] {
        QStringList actions;
        db->forEach("SELECT Aktion FROM TBL_AUSWERTUNG ORDER BY ID", {},
                    [&](const Row& row) { actions << row.at(0).text(); });
        return actions;
    });
}

} // namespace morvel
