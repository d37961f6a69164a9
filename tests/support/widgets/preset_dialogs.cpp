#include "support/widgets/preset_dialogs.h"

#include "widgets/dialogs/message_box.h"
#include "widgets/look/appearance.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace morvel {

PresetDialogs::PresetDialogs()
{
    installStyle();
    QCoreApplication::instance()->installEventFilter(this);
}

PresetDialogs::~PresetDialogs()
{
    if (!answers.empty() || !paths.empty() || !chosenColours.empty() || !chosenFonts.empty())
        ADD_FAILURE() << "an answer was queued for a dialog that never came; last shown: " << qPrintable(last().prompt);
    for (size_t index = seen; index < messages.size(); ++index) {
        if (messages[index].icon == MessageIcon::Error && unexpected.contains(int(index)))
            ADD_FAILURE() << "an error message that the test did not expect: " << qPrintable(messages[index].prompt);
    }
}

void PresetDialogs::answer(const QString& button, std::function<void()> meanwhile)
{
    answers.push_back({button, std::move(meanwhile)});
}

QStringList PresetDialogs::takePrompts()
{
    QStringList prompts;
    for (; taken < messages.size(); ++taken)
        prompts << messages[taken].prompt;
    seen = messages.size();
    return prompts;
}

std::vector<Message> PresetDialogs::takeMessages()
{
    taken = seen = 0;
    unexpected.clear();
    return std::exchange(messages, {});
}

int PresetDialogs::showMessage(QWidget*, const Message& message)
{
    if (message.icon == MessageIcon::Error && expectedErrors-- <= 0)
        unexpected << int(messages.size());
    messages.push_back(message);
    const int count = int(message.buttons.size());
    const int index = answers.empty() ? -1 : int(message.buttons.indexOf(answers.front().button));
    if (index < 0) {
        if (count > 1)
            ADD_FAILURE() << "unexpected question: " << qPrintable(message.prompt + " " + message.buttons.join('/'));
        return count;
    }
    const Answer given = std::move(answers.front());
    answers.pop_front();
    if (given.meanwhile)
        given.meanwhile();
    return index + 1;
}

namespace {

/// The next queued choice of a dialog; a dialog that nobody expected fails the test and is cancelled.
template <typename Choice>
std::optional<Choice> nextChoice(std::deque<std::optional<Choice>>& queue, const char* dialog)
{
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected " << dialog << " dialog";
        return std::nullopt;
    }
    const std::optional<Choice> choice = queue.front();
    queue.pop_front();
    return choice;
}

} // namespace

std::optional<QColor> PresetDialogs::chooseColour(QWidget*, const QColor&)
{
    return nextChoice(chosenColours, "colour");
}

std::optional<FontChoice> PresetDialogs::chooseFont(QWidget*, const FontChoice&)
{
    return nextChoice(chosenFonts, "font");
}

bool PresetDialogs::choosePrinter(QWidget*, QPrinter& printer)
{
    const QString pdfFile = nextPath({"print dialog"});
    if (!pdfFile.isEmpty())
        printer.setOutputFileName(pdfFile);
    return !pdfFile.isEmpty();
}

QString PresetDialogs::nextPath(const FileRequest& request)
{
    fileRequests.push_back(request);
    if (paths.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << qPrintable(request.title);
        return {};
    }
    const QString path = paths.front();
    paths.pop_front();
    return path;
}

/// A real box would wait for ever; it appears when the asking widget is not on an attached window.
bool PresetDialogs::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = event->type() == QEvent::Show ? qobject_cast<MessageBox*>(watched) : nullptr;
    if (box) {
        ADD_FAILURE() << "a real message box opened, as its owner has no preset dialogs: "
                      << qPrintable(box->findChild<QLabel*>("lblPrompt")->text());
        QTimer::singleShot(0, box, [box] { box->done(0); });
    }
    return false;
}

} // namespace morvel
