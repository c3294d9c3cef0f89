#pragma once

#include <functional>
#include <string>
#include <vector>

// The social SDK's share-link operation: posts a link with a title, a
// description and a picture and answers once, on a later frame. Until the
// SDK is wired in nobody is logged in, so the game never reaches it in
// play; the installed answerer (tests) decides the answer, and without one
// the post fails with an error text.
class FacebookShareLink {
 public:
  struct Result {
    bool cancelled = false;
    // Not empty when the post failed.
    std::string error;
    std::string postId;
  };
  struct Request {
    std::string contentUrl;
    std::string contentTitle;
    std::string contentDescription;
    std::string photoUrl;
  };
  using Callback = std::function<void(const Result&)>;
  using Answerer = std::function<Result(const Request&)>;

  static void ShareLink(const std::string& contentUrl, const std::string& contentTitle,
                        const std::string& contentDescription, const std::string& photoUrl, Callback callback);

  // Tests: who answers the next posts (none puts the default back) and what
  // was posted, in order.
  static void SetAnswerer(Answerer answerer);
  static std::vector<Request>& Posted();
};
