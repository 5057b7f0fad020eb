// Chat translation's services for the running client: the Translation tables, the chat store,
// the hub's result fan-out and toast, and the text helpers of the rules; and the web service the
// translation manager asks, the local content server's on the local server set.
//
//   social::InstallChatTranslation();                                   // before the login
//   social::ConfigureChatTranslation(network->Http(), servers.ContentUrl(), true);
#pragma once

#include <string>

namespace engine {
class HttpClient;
}

namespace social {

void InstallChatTranslation();
void UninstallChatTranslation();
// `allowHttp` for a local service on loopback only.
void ConfigureChatTranslation(engine::HttpClient& http, const std::string& baseUrl, bool allowHttp);

}  // namespace social
