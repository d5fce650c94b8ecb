// A session manager of the tests' own (XSMP, over libSM and libICE): what a desktop's manager does
// at a logout, step by step, at the test's word. It listens on a local socket and tells the test,
// one line on its output each:
//   "listening <network ids>"   the SESSION_MANAGER value that programs connect with
//   "registered"                a program registered
//   "interact"                  a program asked to interact with the user (it is let at once,
//                               unless the manager holds the interaction)
//   "interact-done"             it gave the interaction back
//   "saved <0|1>"               a program answered the request to save (1: success)
//   "closed"                    a program closed its connection
// and reads the test's orders on its input, one a line:
//   "save <none|errors|any> <0|1>"   asks every program to save, letting it interact as said,
//                                    with the logout (1) or without it (0)
//   "die"                            orders every program to leave (the logout goes on)
//   "cancel"                         tells every program that the logout was cancelled
//   "hold"                           lets no program interact from now on, as while another
//                                    client holds the interaction
// Killed, it is a session manager that crashed.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Client {
    SmsConn sms;
    IceConn ice;
};
std::vector<Client> clients;
std::vector<IceConn> connections; // every connection accepted and not closed
bool held = false;                // the interaction is another client's

void tell(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Status registerClient(SmsConn sms, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(sms);
    if (!id) return 0;
    const Status ok = SmsRegisterClientReply(sms, id);
    std::free(id);
    tell("registered");
    return ok;
}
void interactRequest(SmsConn sms, SmPointer, int) {
    tell("interact");
    if (!held) SmsInteract(sms);
}
void interactDone(SmsConn, SmPointer, Bool) {
    tell("interact-done");
}
void saveRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void phase2Request(SmsConn sms, SmPointer) {
    SmsSaveYourselfPhase2(sms);
}
void saveDone(SmsConn, SmPointer, Bool success) {
    tell(success ? "saved 1" : "saved 0");
}
void closeConnection(SmsConn sms, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    const auto it =
        std::find_if(clients.begin(), clients.end(), [sms](const Client& c) { return c.sms == sms; });
    if (it != clients.end()) {
        IceConn ice = it->ice;
        clients.erase(it);
        std::erase(connections, ice);
        SmsCleanUp(sms);
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
    }
    tell("closed");
}
void setProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}
void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}
void getProperties(SmsConn sms, SmPointer) {
    SmsReturnProperties(sms, 0, nullptr);
}

Status newClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**) {
    clients.push_back({sms, SmsGetIceConnection(sms)});
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    cb->register_client.callback = registerClient;
    cb->interact_request.callback = interactRequest;
    cb->interact_done.callback = interactDone;
    cb->save_yourself_request.callback = saveRequest;
    cb->save_yourself_phase2_request.callback = phase2Request;
    cb->save_yourself_done.callback = saveDone;
    cb->close_connection.callback = closeConnection;
    cb->set_properties.callback = setProperties;
    cb->delete_properties.callback = deleteProperties;
    cb->get_properties.callback = getProperties;
    return 1;
}

// Any program of this machine may connect: the test's own display is the only one it serves. (The
// name stays libICE's to free.)
Bool anyHost(char*) {
    return True;
}

void order(const std::string& line) {
    char style[16] = {};
    int shutdown = 0;
    if (std::sscanf(line.c_str(), "save %15s %d", style, &shutdown) == 2) {
        const int interact = std::strcmp(style, "any") == 0      ? SmInteractStyleAny
                             : std::strcmp(style, "errors") == 0 ? SmInteractStyleErrors
                                                                 : SmInteractStyleNone;
        for (const Client& c : clients)
            SmsSaveYourself(c.sms, SmSaveBoth, shutdown ? True : False, interact, False);
    } else if (line == "die") {
        for (const Client& c : clients)
            SmsDie(c.sms);
    } else if (line == "cancel") {
        for (const Client& c : clients)
            SmsShutdownCancelled(c.sms);
    } else if (line == "hold") {
        held = true;
    }
}

} // namespace

// A program gone (killed, or ended at the order to leave) is a closed connection, not the end of the
// manager, which libICE's own handler would exit.
void lostClient(IceConn) {}

int main() {
    IceSetIOErrorHandler(lostClient);
    char error[256] = {};
    if (!SmsInitialize("KORMILAN tests", "1", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error) || count == 0) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], anyHost);
    char* ids = IceComposeNetworkIdList(count, listeners);
    std::printf("listening %s\n", ids);
    std::fflush(stdout);
    std::free(ids);

    std::string input;
    for (;;) {
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        const std::vector<IceConn> open = connections;
        for (IceConn c : open)
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) return 0; // the test is gone
            input.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1))
                order(input.substr(0, end));
        }
        for (int i = 0; i < count; ++i)
            if (fds[1 + i].revents) {
                IceAcceptStatus status;
                if (IceConn c = IceAcceptConnection(listeners[i], &status)) connections.push_back(c);
            }
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!fds[1 + count + i].revents) continue;
            IceConn c = open[i];
            if (std::count(connections.begin(), connections.end(), c) == 0) continue; // closed meanwhile
            if (IceProcessMessages(c, nullptr, nullptr) == IceProcessMessagesIOError) {
                std::erase(connections, c);
                const auto it =
                    std::find_if(clients.begin(), clients.end(), [c](const Client& k) { return k.ice == c; });
                if (it != clients.end()) {
                    SmsCleanUp(it->sms);
                    clients.erase(it);
                }
                IceSetShutdownNegotiation(c, False);
                IceCloseConnection(c);
                tell("closed");
            }
        }
    }
}
