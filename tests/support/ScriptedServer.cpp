/*
 * Runs an HTTP or HTTPS server on a thread of its own and plays back scripted replies. The test
 * fills the script with On; each GET or POST is recorded, takes the next reply for its path and
 * may be held back before its headers or its body. Test and server threads share the script, the
 * record and the ending flag under one mutex. The destructor wakes held replies before it stops
 * the server and joins the thread.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

constexpr const char* Host = "127.0.0.1";

/// A server whose certificate is valid and names the right host, but is vouched for by nobody.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    constexpr long hourInSeconds = 3600;
    // Valid from an hour ago to an hour ahead, so that its dates give a client no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -hourInSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), hourInSeconds);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The signature
    // covers the fields set so far, so signing has to come last.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

ScriptedServer::Request Describe(const httplib::Request& received, std::string receivedBody) {
    ScriptedServer::Request request{received.method,
                                    received.target,
                                    std::move(receivedBody),
                                    {received.headers.begin(), received.headers.end()},
                                    {}};
    // Splits the body as a form: "a=1&b=x+y" gives ("a", "1") and ("b", "x y"). A query in the
    // address stays in Target and adds no fields.
    std::istringstream body(request.Body);
    for (std::string field; std::getline(body, field, '&');) {
        const size_t equals = field.find('=');
        request.Fields.emplace_back(httplib::detail::decode_url(field.substr(0, equals), true),
                                    httplib::detail::decode_url(field.substr(equals + 1), true));
    }
    return request;
}

} // namespace

struct ScriptedServer::Implementation {
    std::unique_ptr<httplib::Server> Server;
    std::string Url;
    std::thread Thread;

    // Guards IsEnding, Script and Requests. Url is set before the thread starts and stays as it
    // is.
    std::mutex Mutex;
    std::condition_variable Ending;
    bool IsEnding = false;
    std::map<std::string, std::deque<Reply>> Script;
    std::map<std::string, std::vector<Request>> Requests;

    void Answer(const httplib::Request& request, std::string body, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Recorded before any delay, so a test can see a request whose reply is still held back.
        // The key is the path without its query: "/a?x=1" counts under "/a".
        Requests[request.path].push_back(Describe(request, std::move(body)));
        std::deque<Reply>& replies = Script[request.path];
        // A copy, as On may replace the script while this reply waits.
        const Reply reply = replies.empty() ? Reply::Failure(404) : replies.front();
        // The last reply stays in place to be repeated: a script of 503, 200 answers 503, 200, 200
        // and so on.
        if (replies.size() > 1) {
            replies.pop_front();
        }
        // Waiting releases the mutex, so other requests and the test can go on meanwhile. With no
        // delay it returns at once.
        Ending.wait_for(lock, reply.Delay, [this] { return IsEnding; });

        response.status = reply.Status;
        if (!reply.Location.empty()) {
            response.set_header("Location", reply.Location);
        }
        if (reply.BodyDelay.count() > 0) {
            // The provider runs after Answer has returned and its lock is gone, so it takes the
            // mutex anew. It lets go again before writing, lest a slow client hold up everybody
            // else.
            response.set_content_provider(reply.Body.size(), reply.ContentType,
                                          [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                              std::unique_lock waiting(Mutex);
                                              Ending.wait_for(waiting, reply.BodyDelay, [this] { return IsEnding; });
                                              waiting.unlock();
                                              sink.write(reply.Body.data(), reply.Body.size());
                                              return true;
                                          });
        } else if (reply.IsCutOff) {
            response.set_content_provider(reply.Body.size(), reply.ContentType,
                                          [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
                                              // For a body of 10 bytes the headers announce 10,
                                              // but 5 are sent; returning false then drops the
                                              // connection.
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        } else {
            response.set_content(reply.Body, reply.ContentType);
        }
    }
};

ScriptedServer::Reply ScriptedServer::Reply::Ok(std::string body) {
    Reply reply;
    reply.Body = std::move(body);
    return reply;
}

ScriptedServer::Reply ScriptedServer::Reply::Failure(int status, std::string body) {
    Reply reply = Ok(std::move(body));
    reply.Status = status;
    return reply;
}

ScriptedServer::Reply ScriptedServer::Reply::RedirectTo(std::string location) {
    Reply reply = Failure(302);
    reply.Location = std::move(location);
    return reply;
}

ScriptedServer::Reply ScriptedServer::Reply::Silence() {
    Reply reply = Failure(504);
    // The client's own timeout, or the end of the server, is meant to come long before the hour is
    // over.
    reply.Delay = std::chrono::hours(1);
    return reply;
}

ScriptedServer::Reply ScriptedServer::Reply::CutOff(std::string body) {
    Reply reply = Ok(std::move(body));
    reply.IsCutOff = true;
    return reply;
}

ScriptedServer::Reply ScriptedServer::Reply::Stalled(std::string body) {
    Reply reply = Ok(std::move(body));
    // Delay stays 0, so the client gets status 200 and the headers first and then waits for the
    // body.
    reply.BodyDelay = std::chrono::hours(1);
    return reply;
}

std::vector<std::string> ScriptedServer::Request::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : Fields) {
        names.push_back(name);
    }
    return names;
}

// If a name was sent more than once, the first value is given; Fields holds them all.
std::string ScriptedServer::Request::Field(const std::string& name) const {
    for (const auto& [fieldName, value] : Fields) {
        if (fieldName == name) {
            return value;
        }
    }
    throw std::out_of_range("The request has no field " + name);
}

ScriptedServer::ScriptedServer(Security security) : _implementation(std::make_unique<Implementation>()) {
    // A client that hangs up during an answer would otherwise end the whole test program when the
    // server writes to the closed socket. This holds for the entire process.
    std::signal(SIGPIPE, SIG_IGN);
    // The handlers and the thread keep this reference; it stays good because the Implementation
    // lives on the heap until the destructor has joined the thread.
    Implementation& self = *_implementation;
    const bool isPlain = security == Security::Plain;
    self.Server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    const auto answer = [&self](const auto& request, auto& response) { self.Answer(request, request.body, response); };
    // A post is read here, as the server itself refuses a form of more than a few kilobytes.
    const auto read = [&self](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* bytes, size_t count) {
            body.append(bytes, count);
            return true;
        });
        self.Answer(request, std::move(body), response);
    };
    self.Server->Get(".*", answer).Post(".*", read);
    self.Server->set_socket_options([](int) {}); // Never share a port with another test.
    // Binding before the thread starts makes the port known here, so Url is complete when the
    // constructor returns.
    const int port = self.Server->bind_to_any_port(Host);
    self.Url = std::string(isPlain ? "http://" : "https://") + Host + ":" + std::to_string(port);
    self.Thread = std::thread([&self] { self.Server->listen_after_bind(); });
    // Wait until the server is running, so that a stop soon after construction finds something to
    // stop.
    while (!self.Server->is_running()) {
        std::this_thread::yield();
    }
}

ScriptedServer::~ScriptedServer() {
    {
        // Setting the flag under the mutex keeps a waiting reply from missing it between its check
        // and its sleep. Without the wake-up, the join below could last as long as a held reply,
        // up to an hour for Silence.
        const std::lock_guard lock(_implementation->Mutex);
        _implementation->IsEnding = true;
    }
    _implementation->Ending.notify_all();
    _implementation->Server->stop();
    _implementation->Thread.join();
}

std::string ScriptedServer::Url() const {
    return _implementation->Url;
}

void ScriptedServer::On(const std::string& path, std::deque<Reply> replies) {
    const std::lock_guard lock(_implementation->Mutex);
    // Replaces whatever was left of the path's earlier script; requests already recorded stay.
    _implementation->Script[path] = std::move(replies);
}

void ScriptedServer::On(const std::string& path, Reply reply) {
    On(path, std::deque<Reply>{std::move(reply)});
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_implementation->Mutex);
    // Returns a copy made under the lock, so later requests do not change it. A path not asked for
    // gives an empty list.
    return _implementation->Requests[path];
}

std::string ScriptedServer::RefusingUrl() {
    // The port of a service that nobody runs any more, below those handed out to other tests.
    return std::string("http://") + Host + ":1";
}
