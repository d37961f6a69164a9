#pragma once

#include "widgets/dialogs/dialogs.h"

#include <QObject>

#include <deque>
#include <functional>
#include <vector>

namespace morvel {

/// Answers dialogs from a queue and records what was shown. A message with one button is just
/// acknowledged. A question without a queued answer fails the test, and so does an answer left over.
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

    /// The prompts shown since the last call.
    QStringList takePrompts();
    /// The last message; an empty one when none was shown.
    Message last() const { return shown.empty() ? Message{} : shown.back(); }

    std::vector<Message> shown;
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
    size_t taken = 0;
};

} // namespace morvel
