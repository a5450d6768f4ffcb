// A loopback HTTP server for one test: `python3 -m http.server` (or a fixture script printing the same first
// line) serving a directory on a free port of 127.0.0.1. The server is killed and reaped when the object goes,
// also when the test fails, and dies with the test process should that end first.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace test {

class LocalHttpServer {
public:
    // `script` empty: python3's own http.server; else that script, given the directory as its argument.
    explicit LocalHttpServer(const std::string& directory, const std::string& script = {}) {
        std::vector<std::string> command{"python3", "-u"};
        if (script.empty()) {
            command.insert(command.end(), {"-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", directory});
        } else {
            command.insert(command.end(), {script, directory});
        }
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe for the test server");
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(out[1], STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            close(out[0]);
            std::vector<char*> argv;
            for (std::string& part : command) argv.push_back(part.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        _port = readPort(out[0]);
        close(out[0]);
        if (_port == 0) {
            stop();
            throw std::runtime_error("the test server did not start");
        }
    }
    ~LocalHttpServer() { stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    // The port from the server's first line, "Serving HTTP on 127.0.0.1 port N ..."; 0 when none comes in time.
    static int readPort(int fd) {
        std::string line;
        pollfd waiting{fd, POLLIN, 0};
        while (line.find('\n') == std::string::npos && poll(&waiting, 1, 10000) > 0) {
            char buffer[256];
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            line.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t at = line.find(" port ");
        return at == std::string::npos ? 0 : std::stoi(line.substr(at + 6));
    }
    void stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace test
