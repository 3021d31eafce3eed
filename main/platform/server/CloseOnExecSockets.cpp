/*
 * Gives libcurl a socket opener that sets close-on-exec within socket() itself, leaving no moment
 * in which another thread's child could inherit the connection.
 */
#include "main/platform/server/CloseOnExecSockets.h"

#include <sys/socket.h>

namespace {

curl_socket_t OpenCloseOnExec(void*, curlsocktype, curl_sockaddr* address) {
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

void OpenSocketsCloseOnExec(CURL* handle) {
  curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &OpenCloseOnExec);
  curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, nullptr);
}
