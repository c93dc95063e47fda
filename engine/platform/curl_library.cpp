/*
 * Looks up libcurl's functions at run time and hands them out as one table of pointers. The first
 * call of Curl runs OpenOrExplain, which turns a failure in Open into text, and Curl keeps the
 * table or that text for the rest of the process. Callers get a reference to the kept table, or an
 * exception made from the kept text.
 */
#include "engine/platform/curl_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <variant>

namespace engine {
namespace {

/// The library's name with the major version of its interface, which has been kept since 2006.
constexpr const char* kFileName = "libcurl.so.4";

template <typename Function>
void Bind(void* library, const char* name, Function& function)
{
    // The type to cast to comes from the field passed as `function`, so the name and the field
    // must belong together: a wrong pair with any types would compile, and calls through the field
    // would reach another function.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw std::runtime_error(fmt::format("{} has no {}", kFileName, name));
    }
}

CurlLibrary Open()
{
    // Never closed: its threads and handles may outlive any owner that the engine could give it.
    void* library = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(fmt::format("The web is out of reach: {}", dlerror()));
    }
    // The table is returned only once each of its fields is bound, so callers need not test one
    // for null.
    CurlLibrary curl{};
    Bind(library, "curl_global_init", curl.GlobalInit);
    Bind(library, "curl_free", curl.Free);
    Bind(library, "curl_easy_init", curl.EasyInit);
    Bind(library, "curl_easy_cleanup", curl.EasyCleanup);
    Bind(library, "curl_easy_setopt", curl.EasySetOption);
    Bind(library, "curl_easy_getinfo", curl.EasyInfo);
    Bind(library, "curl_easy_strerror", curl.EasyError);
    Bind(library, "curl_easy_nextheader", curl.EasyNextHeader);
    Bind(library, "curl_slist_append", curl.ListAppend);
    Bind(library, "curl_slist_free_all", curl.ListFree);
    Bind(library, "curl_multi_init", curl.MultiInit);
    Bind(library, "curl_multi_cleanup", curl.MultiCleanup);
    Bind(library, "curl_multi_setopt", curl.MultiSetOption);
    Bind(library, "curl_multi_add_handle", curl.MultiAdd);
    Bind(library, "curl_multi_remove_handle", curl.MultiRemove);
    Bind(library, "curl_multi_perform", curl.MultiPerform);
    Bind(library, "curl_multi_poll", curl.MultiPoll);
    Bind(library, "curl_multi_wakeup", curl.MultiWakeUp);
    Bind(library, "curl_multi_info_read", curl.MultiInfoRead);
    Bind(library, "curl_multi_strerror", curl.MultiError);
    Bind(library, "curl_url", curl.UrlInit);
    Bind(library, "curl_url_cleanup", curl.UrlCleanup);
    Bind(library, "curl_url_set", curl.UrlSet);
    Bind(library, "curl_url_get", curl.UrlGet);
    return curl;
}

/// The library, or why it could not be opened.
std::variant<CurlLibrary, std::string> OpenOrExplain()
{
    // If the exception escaped, the static in Curl would stay uninitialised and the next call
    // would try to open the library again.
    try {
        return Open();
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace

const CurlLibrary& Curl()
{
    static const std::variant<CurlLibrary, std::string> opened = OpenOrExplain();
    if (const auto* why = std::get_if<std::string>(&opened)) {
        throw std::runtime_error(*why);
    }
    return std::get<CurlLibrary>(opened);
}

}  // namespace engine
