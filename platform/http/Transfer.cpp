/*
 * Runs HTTP exchanges on one shared curl multi handle. The constructor sets up an easy handle and
 * adds it; AdvanceAll moves all of them along, Receive gathers the body, and Finish turns curl's
 * code into the response. Curl holds the object's address, so a Transfer must stay in place until
 * it is destroyed. No lock guards the shared state, so use it from one thread.
 */
#include "platform/http/Transfer.h"

#include <curl/curl.h>

#include "engine/core/maths/Numbers.h"

namespace platform {
namespace {

constexpr long MaxRedirects = 8;
constexpr const char* Protocols = "http,https";

// Counts the objects alive, so a finished exchange is included until its Transfer is destroyed.
int openCount = 0;

// One for the run, so that requests share connections.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

} // namespace

Transfer::Transfer(const HttpRequest& request) : maxReplyBytes(request.maxReplyBytes) {
    CURLM* const multi = Multi();
    handle = curl_easy_init();
    // AdvanceAll gets from a curl handle back to its Transfer through this pointer; Receive gets
    // its own through the next option.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    SetLimits(request);
    SetMessage(request);
    // A response is set at once, since curl will never report a handle that it didn't take, and a
    // caller waiting for one would wait forever.
    if (curl_multi_add_handle(multi, handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    ++openCount;
}

Transfer::~Transfer() {
    // The handle must leave the multi handle before it is cleaned up. The header list goes last,
    // because curl uses it without copying it.
    curl_multi_remove_handle(Multi(), handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    --openCount;
}

void Transfer::SetLimits(const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
    // A redirect never leads from https down to http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(request.url) == "https" ? "https" : Protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // To curl 0 means no limit, so a tiny time must not round down to it: 0.0002 seconds is 0.2
    // ms, which is raised to 1 ms.
    const long timeoutMs = request.timeoutSeconds == HttpRequest::NoTimeOut
                               ? 0L
                               : std::max(RoundToInt<long>(request.timeoutSeconds * 1000), 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits, inside the frame, for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::SetMessage(const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // Curl copies each line into the list, so the temporary string may go.
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpMethod::Post) {
        // The size must be set before the body: curl copies that many bytes, and without it would
        // stop at the first zero byte.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
}

void Transfer::AdvanceAll() {
    int remaining = 0;
    curl_multi_perform(Multi(), &remaining);
    // Takes all the exchanges that ended in this step, whichever request's turn it is.
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

int Transfer::OpenCount() {
    return openCount;
}

size_t Transfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    const size_t length = size * count;
    // Tested before appending, so the buffer never exceeds the limit: with 8388608, a body of just
    // that length passes and one byte more fails. The error makes curl stop with
    // CURLE_WRITE_ERROR, which Finish reports as too long.
    if (self.received.size() + length > self.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    self.received.append(bytes, length);
    return length;
}

// The code comes as an int so that the header needs no curl types. The body is moved out, so this
// is to run once for an exchange.
void Transfer::Finish(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // Only the exchange itself has succeeded here: a 404 comes this way too, and Answer sorts it
    // by its status.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response = HttpResponse::Answer(static_cast<int>(status), std::move(received));
    } else if (code == CURLE_WRITE_ERROR) {
        response = HttpResponse::Failure("The reply is too long", HttpResult::DataProcessingError);
    } else if (code == CURLE_BAD_CONTENT_ENCODING) {
        response = HttpResponse::Failure(curl_easy_strerror(code), HttpResult::DataProcessingError);
    } else {
        response = HttpResponse::Failure(curl_easy_strerror(code));
    }
}

} // namespace platform
