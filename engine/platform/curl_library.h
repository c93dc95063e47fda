#pragma once

#include <curl/curl.h>

namespace engine {

/// The libcurl functions that the engine calls, opened the first time that it goes on the web. Most sessions never
/// do, and linking libcurl from the start would load some thirty libraries with it (its TLS, name and login stacks)
/// and several megabytes of their start-up data before the game's first frame.
struct CurlLibrary {
    /// Set-up of the library, and freeing of the texts that it hands out.
    decltype(&::curl_global_init) GlobalInit;
    decltype(&::curl_free) Free;

    /// One transfer: made, set up, asked about and cleaned up, with its lists of headers.
    decltype(&::curl_easy_init) EasyInit;
    decltype(&::curl_easy_cleanup) EasyCleanup;
    decltype(&::curl_easy_setopt) EasySetOption;
    decltype(&::curl_easy_getinfo) EasyInfo;
    decltype(&::curl_easy_strerror) EasyError;
    decltype(&::curl_easy_nextheader) EasyNextHeader;
    decltype(&::curl_slist_append) ListAppend;
    decltype(&::curl_slist_free_all) ListFree;

    /// Many transfers at once, run by one thread that polls them and can be woken.
    decltype(&::curl_multi_init) MultiInit;
    decltype(&::curl_multi_cleanup) MultiCleanup;
    decltype(&::curl_multi_setopt) MultiSetOption;
    decltype(&::curl_multi_add_handle) MultiAdd;
    decltype(&::curl_multi_remove_handle) MultiRemove;
    decltype(&::curl_multi_perform) MultiPerform;
    decltype(&::curl_multi_poll) MultiPoll;
    decltype(&::curl_multi_wakeup) MultiWakeUp;
    decltype(&::curl_multi_info_read) MultiInfoRead;
    decltype(&::curl_multi_strerror) MultiError;

    /// Web addresses, taken apart and put together.
    decltype(&::curl_url) UrlInit;
    decltype(&::curl_url_cleanup) UrlCleanup;
    decltype(&::curl_url_set) UrlSet;
    decltype(&::curl_url_get) UrlGet;
};

/// The library, opened on the first call from any thread. Throws std::runtime_error, on this call and every later
/// one, if it is not installed or lacks a function.
const CurlLibrary& Curl();

}  // namespace engine
