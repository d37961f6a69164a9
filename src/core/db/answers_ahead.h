#pragma once

#include "core/db/read.h"

#include <vector>

namespace morvel {

/// The answers of reads sent ahead, given in place of the database's while they hold, and those of the reads that go
/// with the next commit, which hold once it has committed. A read is known by its text and its values, of the same
/// kinds, so that it means the same.
class AnswersAhead {
public:
    /// The rows held for the read; null for none.
    const std::vector<Row>* find(const QString& sql, const Values& values) const;
    bool holds(const Read& read) const { return find(read.sql, read.values) != nullptr; }
    bool empty() const { return held.empty(); }
    void hold(const Read& read, std::vector<Row> rows);
    /// After a write, a transaction or a wait for input: what is read next goes to the database.
    void forget() { held.clear(); }

    /// A read that goes with the commit, whose rows come through `addAtCommit` with the number it returns.
    std::size_t expectAtCommit(const Read& read);
    void addAtCommit(std::size_t number, const Row& row);
    /// Their rows come again, on a new connection.
    void emptyAtCommit();
    void forgetAtCommit() { committing.clear(); }
    /// The commit went through: its answers hold.
    void committed();

private:
    struct Answer {
        Read read;
        std::vector<Row> rows;
    };
    std::vector<Answer> held;
    std::vector<Answer> committing;
};

/// Whether a statement is given the same values: of the same kinds, so that it means the same.
bool sameValues(const Values& one, const Values& other);

} // namespace morvel
