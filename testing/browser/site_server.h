#pragma once
// The web site served on 127.0.0.1 by scripts/serve-web for a test, with the
// cross-origin isolation its pages need, or without it, as a host that does
// not send the two headers serves it.

#include <sys/types.h>

#include <string>

namespace e2e {

enum class Isolation { Sent, NotSent };

class SiteServer {
public:
    // Serves E2E_WEB_SITE, the site scripts/build-web leaves (build-web/site/).
    explicit SiteServer(Isolation isolation = Isolation::Sent);
    ~SiteServer();
    SiteServer(const SiteServer&) = delete;
    SiteServer& operator=(const SiteServer&) = delete;

    // The address of a page of the site ("hopscorch.html?scale=1").
    std::string address(const std::string& page) const { return root_ + page; }

private:
    pid_t pid_ = -1;
    std::string root_;
};

// Whether a test has a site to serve (E2E_WEB_SITE names it).
bool webSiteGiven();

}  // namespace e2e
