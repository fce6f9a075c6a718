#include "frontends/qt/open_desktop.h"

#include "frontends/qt/command_line.h"
#include "frontends/qt/desktop_probe.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace lotto {

namespace {

// A message of Qt's, with the context it came with: its file, function and category are
// static strings, which outlive the hold.
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
const CommandLine *opening = nullptr;

void passOn(const HeldMessage &message)
{
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    previousHandler(message.type, context, message.text);
}

void releaseHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : heldMessages)
        passOn(message);
    heldMessages.clear();
}

// Only the desktop platforms need a desktop; a failure of another one, chosen by name, is Qt's.
bool needsDesktop(const char *platform)
{
    if (platform == nullptr)
        return true;
    const std::string_view name = platform;
    return name.starts_with("xcb") || name.starts_with("wayland");
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const HeldMessage message{type, context.file, context.line, context.function, context.category, text};
    if (type != QtFatalMsg) {
        heldMessages.push_back(message);
        return;
    }
    // Qt has failed to open its platform, and aborts when this returns.
    if (needsDesktop(opening->platform()) && !desktopAnswers(opening->xDisplay())) {
        std::fprintf(stderr, "%s\n", noDesktopMessage(opening->xDisplay()).c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    releaseHeldMessages();
    passOn(message);
}

} // namespace

std::unique_ptr<QApplication> openDesktop(int &argc, char *argv[], const CommandLine &commandLine)
{
    opening = &commandLine;
    previousHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    releaseHeldMessages();
    opening = nullptr;
    return application;
}

} // namespace lotto
