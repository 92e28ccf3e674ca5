/*
 * Starts the game as a child process and talks to it over one socket, which serves as the child's
 * standard input and output. A command goes out as a line of text and its answer comes back as a
 * line of JSON; Do throws unless the answer says ok, while Try hands it over as it is. Answers are
 * matched to commands only by their order. Finish closes the input, drains the output and collects
 * the exit code, and the destructor does so for a run still open.
 */
#include "support/GameRun.h"

#include "support/ArgumentPointers.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using Engine::Json;

namespace {

/// The test's own variables, with those that would make a run depend on the machine replaced.
std::vector<std::string> Variables(const std::string& locale) {
    std::vector<std::string> variables = {"LC_ALL=" + locale, "TZ=UTC"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("LC_ALL=") && !text.starts_with("TZ="))
            variables.emplace_back(text);
    }
    return variables;
}

} // namespace

// The patience is only there so that a hung game cannot hang the tests.
GameRun::GameRun(const TestProfile& profile, const Setup& setup) : _patienceMilliseconds(setup.PatienceSeconds * 1000) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velotrix-playtest");
    std::vector<std::string> arguments = {program, "--now", setup.Now, "--seed", std::to_string(setup.Seed)};
    if (const std::string folder = setup.ProfileFolder.value_or(profile.Folder()); !folder.empty())
        arguments.insert(arguments.end(), {"--profile", folder});
    if (!setup.Settings.empty())
        arguments.insert(arguments.end(), {"--settings", _scratch.WriteFile("settings.json", setup.Settings)});
    if (!setup.Backend.empty())
        arguments.insert(arguments.end(), {"--backend", setup.Backend});
    arguments.insert(arguments.end(), setup.Options.begin(), setup.Options.end());
    std::vector<std::string> variables = Variables(setup.Locale);
    // The first of a name is the one that counts.
    variables.insert(variables.begin(), setup.Variables.begin(), setup.Variables.end());

    std::array<int, 2> ends{};
    // Both ends close on exec; the copies made by dup2 below do not carry that flag, so the child
    // keeps the socket only as its standard streams.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    _socket = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _scratch.WriteFile("stderr", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, ArgumentPointers(arguments).data(),
                                  ArgumentPointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, reads would not see the end of the stream after the game exits.
    close(ends[1]);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + program);
}

GameRun::~GameRun() {
    if (_process != 0) {
        EXPECT_EQ(Finish(), 0) << Errors();
    }
    close(_socket);
}

Json GameRun::Do(const std::string& command) {
    const Json answer = Try(command);
    if (answer["ok"] != Json(true))
        throw std::runtime_error(command + " failed: " + answer.ToText() + "\n" + Errors());
    return answer;
}

Json GameRun::Do(std::initializer_list<const char*> commands) {
    Json answer;
    for (const char* command : commands)
        answer = Do(std::string(command));
    return answer;
}

Json GameRun::Try(const std::string& command) {
    Send(command);
    const std::string line = ReadLine();
    const std::optional<Json> answer = Json::Parse(line);
    if (!answer)
        throw std::runtime_error(command + " got no answer but '" + line + "'\n" + Errors());
    return *answer;
}

void GameRun::Send(const std::string& command) {
    const std::string line = command + '\n';
    // With the game gone this returns an error instead of raising SIGPIPE; the failure then shows
    // when no answer is read.
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
}

void GameRun::Signal(int signal) const {
    // To kill, process 0 would mean the test's own process group.
    if (_process != 0)
        kill(_process, signal);
}

int GameRun::Finish() {
    if (_process == 0)
        throw std::logic_error("the run has already ended");
    // Only the sending half closes: the game sees the end of its input and can still write.
    // Reading on keeps it from blocking on a full socket before it exits.
    shutdown(_socket, SHUT_WR);
    while (!ReadLine().empty())
        continue;

    constexpr int signalBase = 128;
    int status = 0;
    // Cleared as it is waited for, so a second Finish throws and Signal cannot reach an id that
    // may be reused.
    waitpid(std::exchange(_process, 0), &status, 0);
    // A death by signal gives 128 plus its number, as in shells: SIGKILL gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : signalBase + WTERMSIG(status);
}

std::string GameRun::ReadLine() {
    while (_unread.find('\n') == std::string::npos) {
        pollfd readable{_socket, POLLIN, 0};
        // A silent game is killed, and the read below then takes what it had left or finds the
        // end.
        if (poll(&readable, 1, _patienceMilliseconds) <= 0)
            Signal(SIGKILL);
        std::array<char, 4096> bytes{};
        const ssize_t count = read(_socket, bytes.data(), bytes.size());
        if (count <= 0)
            return {};
        _unread.append(bytes.data(), static_cast<size_t>(count));
    }
    const std::string line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return line;
}

bool PassRankChange(GameRun& game, int seconds) {
    // Try rather than Do, because a panel that does not show is a normal outcome here.
    if (game.Try("until LeaderboardProgressPanel " + std::to_string(seconds))["ok"] != Engine::Json(true))
        return false;
    game.Do({"wait 1", "tap Close"});
    return true;
}
