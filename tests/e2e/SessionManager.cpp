// A session manager of the smallest kind, for one client: it prints the address a client finds it by
// (SESSION_MANAGER), then "registered" once the client has registered and saved its first state. Each line
// "save" on standard input asks the client to save for a logout (global and local, no interaction) and
// prints "saved 1" (or "saved 0") when the client answers that it is done; "die" tells the client to end.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Shared by the callbacks and main, since the callbacks leave their SmPointer argument unused.
// NewClient sets client and CloseConnection clears it, registered turns the first finished save
// into the "registered" line, and closed ends the loop in main.
struct Manager {
    SmsConn client = nullptr;
    bool registered = false;
    bool closed = false;
};

Manager manager;

// The session and ICE libraries hand out what they allocate with malloc, and take it back the same way.
void FreeFromLibrary(void* allocated) {
    std::free(allocated); // NOLINT(cppcoreguidelines-no-malloc)
}

void Say(const char* line) {
    std::printf("%s\n", line);
    // Output to a pipe is buffered, so without the flush a reader waiting for this line would not
    // see it yet.
    std::fflush(stdout);
}

// Says yes for both handshakes: main sets it on each listener for the ICE connection, and
// SmsInitialize takes it for the session protocol that runs on top.
Bool AnyHost(char*) {
    return True;
}

// A previous id is dropped and a fresh one given, so a returning client is treated as new. The
// reply goes out before the save request, and SaveYourselfDone counts on that save being the first
// to finish.
Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
    FreeFromLibrary(previousId);
    char* id = SmsGenerateClientID(conn);
    if (id == nullptr) {
        return 0;
    }
    SmsRegisterClientReply(conn, id);
    FreeFromLibrary(id);
    // A new client is asked for its state at once, as the protocol wants.
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int) {
    SmsInteract(conn);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

// The first answer belongs to the save that RegisterClient asked for and prints "registered"
// whatever success says. Later answers belong to "save" commands and report the client's own
// verdict.
void SaveYourselfDone(SmsConn, SmPointer, Bool success) {
    if (!manager.registered) {
        manager.registered = true;
        Say("registered");
        return;
    }
    Say(success ? "saved 1" : "saved 0");
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    // This frees conn, so client is cleared right after it and Command finds no connection to use.
    SmsCleanUp(conn);
    manager.client = nullptr;
    manager.closed = true;
}

// The callback owns the array and each property in it, so the elements are freed first and the
// array last. Nothing is kept, which is why GetProperties answers with a count of 0.
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        SmFreeProperty(properties[i]);
    }
    FreeFromLibrary(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) {
        FreeFromLibrary(names[i]);
    }
    FreeFromLibrary(names);
}

void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

// Runs inside IceProcessMessages when a client opens the session protocol. While one client is
// held, another is refused with 0. Each callback set here also has its bit in the mask, and an
// added one needs both.
Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    if (manager.client != nullptr) {
        return 0;
    }
    manager.client = conn;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

// The local addresses alone: a client then never tries the network.
std::string LocalAddresses(int count, IceListenObj* listeners) {
    std::string addresses;
    for (int i = 0; i < count; ++i) {
        char* id = IceGetListenConnectionString(listeners[i]);
        // Of "tcp/host:4000" and "local/host:/tmp/s" only the second is kept. Two local addresses
        // are joined by a comma, the form SESSION_MANAGER takes.
        if (id != nullptr && std::strncmp(id, "local/", 6) == 0) {
            addresses += (addresses.empty() ? "" : ",") + std::string(id);
        }
        FreeFromLibrary(id);
    }
    return addresses;
}

// Carries out one command line; false when the manager is to stop.
bool Command(const std::string& line) {
    // Before a client has come, the line is dropped and the manager goes on; once the client has
    // left, the answer is false.
    if (manager.client == nullptr) {
        return !manager.closed;
    }
    if (line == "save") {
        SmsSaveYourself(manager.client, SmSaveBoth, True, SmInteractStyleNone, False);
    } else if (line == "die") {
        SmsDie(manager.client);
    }
    return true;
}

} // namespace

int main() {
    char error[256] = "";
    if (!SmsInitialize("Ambrel tests", "1", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "session manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error) || count == 0) {
        std::fprintf(stderr, "session manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
    }
    const std::string addresses = LocalAddresses(count, listeners);
    if (addresses.empty()) {
        std::fprintf(stderr, "session manager: no local address\n");
        return 1;
    }
    Say(addresses.c_str());

    IceConn connection = nullptr;
    std::string pending;
    while (!manager.closed) {
        // Rebuilt each round because the connection comes and goes. Entry 0 is standard input,
        // entries 1 to count are the listeners and the client connection, if there is one, comes
        // last: with two listeners it has index 3.
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i) {
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        }
        if (connection != nullptr) {
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            continue;
        }
        // The last entry is the client connection only when there is one, so the null test must
        // come first. POLLHUP counts too: a client that vanished then shows up as an I/O error,
        // which ends the loop.
        if (connection != nullptr && (watched.back().revents & (POLLIN | POLLHUP)) != 0 &&
            IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) {
            IceCloseConnection(connection);
            connection = nullptr;
            manager.closed = true;
        }
        for (int i = 0; i < count; ++i) {
            if ((watched[std::size_t(i) + 1].revents & POLLIN) != 0 && connection == nullptr) {
                IceAcceptStatus status = IceAcceptSuccess;
                connection = IceAcceptConnection(listeners[i], &status);
                // The handshake takes several messages, so they are processed here until the
                // connection is accepted or turned down.
                while (connection != nullptr && IceConnectionStatus(connection) == IceConnectPending) {
                    IceProcessMessages(connection, nullptr, nullptr);
                }
                if (connection != nullptr && IceConnectionStatus(connection) != IceConnectAccepted) {
                    IceCloseConnection(connection);
                    connection = nullptr;
                }
            }
        }
        if ((watched.front().revents & (POLLIN | POLLHUP)) != 0) {
            char buffer[64];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            pending.append(buffer, std::size_t(got));
            // A read may stop in the middle of a line: "sa" stays in pending, and when "ve", a
            // line end and "die" with its line end follow, the loop carries out "save" and then
            // "die".
            for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                if (!Command(pending.substr(0, end))) {
                    manager.closed = true;
                }
                pending.erase(0, end + 1);
            }
        }
    }
    IceFreeListenObjs(count, listeners);
    return 0;
}
