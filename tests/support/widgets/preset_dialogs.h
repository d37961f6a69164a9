#pragma once

#include "widgets/dialogs/dialogs.h"

#include <QObject>

#include <deque>
#include <functional>
#include <vector>

namespace morvel {

/// Answers dialogs from a queue and records what was shown. A message with one button is just
/// acknowledged. A question without a queued answer fails the test, and so does an answer left over, and so does a
/// message with the error icon that the test neither announced with `expectError` nor looked at afterwards.
class PresetDialogs : public QObject, public Dialogs {
public:
    PresetDialogs();
    ~PresetDialogs() override;

    /// Answers for this screen and everything on it.
    void attachTo(QWidget* window) { setDialogs(window, *this); }

    /// Queues the answer to the next question by its button's text: `answer("ja")`. `meanwhile`
    /// runs while the question is open, as another register might.
    void answer(const QString& button, std::function<void()> meanwhile = {});
    /// Queues the result of the next file or folder dialog, or the PDF file that the next print dialog
    /// chooses as its printer; "" cancels the dialog.
    void answerPath(const QString& path) { paths.push_back(path); }
    void answerColour(const std::optional<QColor>& colour) { chosenColours.push_back(colour); }
    /// Queues the result of the next font dialog; nothing cancels it.
    void answerFont(const std::optional<FontChoice>& font) { chosenFonts.push_back(font); }
    /// Lets the next `count` messages with the error icon be shown.
    void expectError(int count = 1) { expectedErrors += count; }

    /// The prompts shown since the last call.
    QStringList takePrompts();
    /// The last message; an empty one when none was shown.
    Message last() const
    {
        seen = messages.size();
        return messages.empty() ? Message{} : messages.back();
    }
    /// The messages shown so far, which are forgotten.
    std::vector<Message> takeMessages();
    const std::vector<Message>& shown() const
    {
        seen = messages.size();
        return messages;
    }

    std::vector<FileRequest> fileRequests;

    int showMessage(QWidget* owner, const Message& message) override;
    QString chooseFileToOpen(QWidget*, const FileRequest& request) override { return nextPath(request); }
    QString chooseFileToSave(QWidget*, const FileRequest& request) override { return nextPath(request); }
    QString chooseFolder(QWidget*, const FileRequest& request) override { return nextPath(request); }
    std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) override;
    std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& initial) override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Answer {
        QString button;
        std::function<void()> meanwhile;
    };

    QString nextPath(const FileRequest& request);

    std::deque<Answer> answers;
    std::deque<QString> paths;
    std::deque<std::optional<QColor>> chosenColours;
    std::deque<std::optional<FontChoice>> chosenFonts;
    std::vector<Message> messages;
    size_t taken = 0;
    mutable size_t seen = 0; ///< the messages before it were looked at by the test
    int expectedErrors = 0;
    QList<int> unexpected; ///< the error messages shown beyond the expected ones
};

} // namespace morvel
