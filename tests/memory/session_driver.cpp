// Plays a long session of the real program without a user: it clicks "Help/About" and "Main"
// for each round trip and spreads the draws over the main windows the trips bring back. At round
// trips 0, 1, 10, 100, ... and at the end it prints its resident set and the heap it has in use.
//
//   session_driver ROUND_TRIPS DRAWS
//
// Exit status 0 when every click found its window and button and the program ended up with its
// main window alone loaded; 1 otherwise.

#include "frontends/qt/form.h"
#include "frontends/qt/lotto.h"
#include "frontends/qt/qt_toolkit.h"
#include "program/program.h"

#include <QAbstractButton>
#include <QApplication>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace lotto;

namespace {

// Resident set size of this process in KiB, as the kernel counts it.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmRSS in /proc/self/status");
}

long count(std::string_view text)
{
    long value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument("not a count: " + std::string(text));
    return value;
}

// Clicks as the user would, then lets the event loop's work happen: painting the window that
// came up, and deleting the form that was unloaded when the click's event is over.
void click(const QtToolkit &toolkit, const ProgramWindow &window, const char *buttonName)
{
    FormWidget *form = toolkit.form(window);
    QAbstractButton *button = form ? form->button(buttonName) : nullptr;
    if (!button)
        throw std::runtime_error(std::string("no button ") + buttonName + " on a loaded window");
    button->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Session {
public:
    Session(const Program &program, const QtToolkit &toolkit, long roundTrips, long draws)
        : m_program(program), m_toolkit(toolkit), m_roundTrips(roundTrips), m_draws(draws)
    {
    }

    void play()
    {
        if (m_roundTrips == 0)
            drawUpTo(m_draws);
        report(0);
        for (long trip = 1; trip <= m_roundTrips; ++trip) {
            click(m_toolkit, m_program.mainWindow(), "HELP");
            click(m_toolkit, m_program.helpWindow(), "Back");
            drawUpTo(m_draws * trip / m_roundTrips);
            if (m_program.loadedWindows() != 1 || !m_program.mainWindow().isLoaded())
                throw std::runtime_error("the main window is not the one window loaded after a round trip");
            if (isCheckpoint(trip))
                report(trip);
        }
    }

private:
    // Every draw button in turn, then "CLEAR ALL" once the boxes have had their numbers.
    void drawUpTo(long target)
    {
        static constexpr std::array drawButtons = {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6", "Drawall"};
        if (m_drawsDone == target)
            return;
        for (; m_drawsDone < target; ++m_drawsDone)
            click(m_toolkit, m_program.mainWindow(), drawButtons[static_cast<std::size_t>(m_drawsDone) % drawButtons.size()]);
        click(m_toolkit, m_program.mainWindow(), "Clearall");
    }

    bool isCheckpoint(long trip) const
    {
        if (trip == m_roundTrips)
            return true;
        long power = 1;
        while (power < trip)
            power *= 10;
        return power == trip;
    }

    void report(long trip) const
    {
        std::printf("round trips %ld draws %ld VmRSS %ld kB heap %zu kB\n", trip, m_drawsDone, residentKiB(),
                    mallinfo2().uordblks / 1024);
        std::fflush(stdout);
    }

    const Program &m_program;
    const QtToolkit &m_toolkit;
    const long m_roundTrips;
    const long m_draws;
    long m_drawsDone = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    try {
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() != 3)
            throw std::invalid_argument("usage: session_driver ROUND_TRIPS DRAWS");
        const long roundTrips = count(arguments[1].toStdString());
        const long draws = count(arguments[2].toStdString());

        QtLotto lotto; // as main() starts it
        if (!lotto.start())
            return EXIT_FAILURE;
        QCoreApplication::processEvents();

        Session(lotto.program(), lotto.toolkit(), roundTrips, draws).play();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "session_driver: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
