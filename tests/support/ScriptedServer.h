#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on loopback that answers what the test tells it to and remembers what it was asked.
/// It knows nothing of the game's protocol, so it is an independent witness of what the client sends.
class ScriptedServer {
public:
    enum class Security { Plain, SelfSignedCertificate };

    struct Reply {
        int Status = 200;
        std::string Body;
        std::string ContentType = "application/json";
        std::string Location;               ///< Sent as the Location header unless empty.
        std::chrono::milliseconds Delay{0}; ///< Wall-clock time before the answer; cut short when the server ends.
        bool IsCutOff = false;              ///< Announces the whole body but hangs up half way.
        /// Wall-clock time between the headers and the body, cut short likewise.
        std::chrono::milliseconds BodyDelay{0};

        static Reply Ok(std::string body);
        static Reply Failure(int status, std::string body = {});
        static Reply RedirectTo(std::string location);
        static Reply Silence();
        static Reply CutOff(std::string body);
        static Reply Stalled(std::string body); ///< Its status at once, its body after an hour.
    };

    struct Request {
        std::string Method;
        std::string Target; ///< Path and query, as sent.
        std::string Body;
        std::map<std::string, std::string> Headers;
        std::vector<std::pair<std::string, std::string>> Fields; ///< The decoded form, in the order sent.

        std::vector<std::string> FieldNames() const;

        /// The value of a form field; throws when there is none of that name.
        std::string Field(const std::string& name) const;
    };

    explicit ScriptedServer(Security security = Security::Plain);
    ~ScriptedServer();

    /// The base address, without a trailing slash.
    std::string Url() const;

    /// Answers `path` with these replies in turn, and with the last one from then on. Other paths give 404.
    void On(const std::string& path, std::deque<Reply> replies);
    void On(const std::string& path, Reply reply);

    /// The requests for `path` so far, oldest first.
    std::vector<Request> Requests(const std::string& path) const;

    /// A loopback address at which nothing listens.
    static std::string RefusingUrl();

private:
    struct Implementation;

    std::unique_ptr<Implementation> _implementation;
};
