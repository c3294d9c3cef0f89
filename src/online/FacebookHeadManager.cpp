/*
 * Finds a user's picture by comparing the address now valid for that user with the one saved
 * beside the cache file. When they match, memory is tried first and then the file, whose load is
 * queued; otherwise the picture is downloaded. A download is checked, decoded, held in memory and
 * written as PNG before its address is saved and the notification sent. The address table is
 * filled from the leaderboard at construction and rebuilt on each leaderboard notification.
 */
#include "online/FacebookHeadManager.h"

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/DataFolder.h"
#include "engine/routine/MainThread.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/FacebookManager.h"
#include "online/GraphPicture.h"
#include "online/ProfilePictureRules.h"
#include "social/EventManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

void Warn(const std::string& userId, const std::string& why) {
  engine::Log::Warning("Profile picture of " + userId + ": " + why);
}

engine::Routine RunFileLoads() {
  // Each load takes its own frame, as the engine's loader would.
  while (FacebookHeadManager::Instance().PendingFileLoads() > 0) {
    co_await engine::NextFrame{};
    // The entry leaves the queue inside this call, so the loop condition sees the new size and the
    // routine ends once the queue is empty. QueueFileLoad then starts another for the next load.
    FacebookHeadManager::Instance().RunFirstFileLoad();
  }
}

}  // namespace

FacebookHeadManager::FacebookHeadManager() : savePath(engine::DataFolder::Root()) {
  UpdateUserUrlDic();
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_LEADERBOARD_UPDATE,
      Varkel::NotificationDelegate([](const Varkel::Notification&) { FacebookHeadManager::Instance().UpdateUserUrlDic(); }));
}

std::string FacebookHeadManager::FileNameOf(const std::string& userId) {
  return NATIVE_SAVE_KEY + engine::Md5::Hex(userId);
}

std::filesystem::path FacebookHeadManager::FilePathOf(const std::string& userId) const {
  return savePath / FileNameOf(userId);
}

// The preference key holds the user id as it is, whereas the file name holds its hash; the two
// must not be interchanged.
std::string FacebookHeadManager::GetUrlWithUserId(const std::string& userId) const {
  return engine::Prefs::Instance().GetString(NATIVE_SAVE_KEY + userId, "");
}

void FacebookHeadManager::SaveUrlWithUserId(const std::string& userId, const std::string& url) {
  engine::Prefs::Instance().SetString(NATIVE_SAVE_KEY + userId, url);
}

std::string FacebookHeadManager::TableUrlOf(const std::string& userId) const {
  const auto found = fbUserUrlDic.find(userId);
  return found != fbUserUrlDic.end() ? found->second : std::string();
}

void FacebookHeadManager::UpdateUserUrlDic() {
  fbUserUrlDic.clear();
  const RankType kind = LevelManager::Instance().IsEventScene() ? RankType::Timed : RankType::Permanent;
  const auto board = EventManager::Instance().GetLeaderboardModel(kind);
  if (!board) return;
  for (const auto& row : board->TopList) {
    std::string url = row.PictureUrl;
    const std::size_t split = row.SnsId.find('_');
    // Only an id with exactly one underscore gives a Graph address made from the part behind it:
    // "12_345" asks for "345". Both "345" and "1_2_3" keep the row's own PictureUrl.
    if (split != std::string::npos && row.SnsId.find('_', split + 1) == std::string::npos) {
      url = OrvoNetwork::GraphPicture::LargeUrl(row.SnsId.substr(split + 1));
    }
    fbUserUrlDic[row.UserID] = url;
  }
}

FacebookHeadManager::Picture FacebookHeadManager::GetFBHead(const std::string& userId) {
  std::string url;
  const auto inTable = fbUserUrlDic.find(userId);
  // The player's own picture needs a log-in: without one the address stays empty even if the table
  // has a row. With one, the table's address wins over the saved own address.
  if (userId == CommonDataManager::Instance().UserID()) {
    if (FacebookManager::Instance().IsFacebookLoggedIn()) {
      const std::string own = CommonDataManager::Instance().FBHeadUrl();
      if (!own.empty()) url = own;
      if (inTable != fbUserUrlDic.end()) url = inTable->second;
    }
  } else if (inTable != fbUserUrlDic.end()) {
    url = inTable->second;
  }
  // This comparison guards both caches, so a changed address skips memory and file and goes
  // straight to the download.
  if (GetUrlWithUserId(userId) == url) {
    if (const auto held = fbTextDic.find(userId); held != fbTextDic.end()) return held->second;
    if (engine::DataFolder::Exists(FileNameOf(userId))) {
      QueueFileLoad({FileNameOf(userId), userId});
      return nullptr;
    }
  }
  Download(url, userId);
  return nullptr;
}

void FacebookHeadManager::Download(const std::string& url, const std::string& userId) {
  if (url.empty()) return;
  if (!ProfilePictureRules::IsAllowedAddress(url)) {
    Warn(userId, "the address is not on a picture host");
    return;
  }
  engine::HttpRequest request = engine::HttpRequest::Get(url);
  request.connectTimeoutSeconds = ProfilePictureRules::kTimeoutSeconds;
  request.totalTimeoutSeconds = ProfilePictureRules::kTimeoutSeconds;
  // Only the address itself was checked against the picture hosts; a followed redirect could lead
  // to a host that was not.
  request.followRedirects = false;
  request.maxBodyBytes = ProfilePictureRules::kMaxBytes;
  // The address and the id are captured by value because the answer comes later, when the table
  // may already hold another address. The one saved must be the one these bytes came from.
  engine::HttpClient::Instance().Send(std::move(request), [url, userId](const engine::HttpResult& result) {
    if (!result.Succeeded()) {
      Warn(userId, "the download failed");
      return;
    }
    FacebookHeadManager::Instance().OnDownloaded(url, userId, result.body);
  });
}

void FacebookHeadManager::OnDownloaded(const std::string& url, const std::string& userId, const std::string& bytes) {
  // The bytes are judged before the decoder sees them, so refused data is neither decoded nor
  // cached.
  if (const auto refusal = ProfilePictureRules::RefusalOf(bytes)) {
    Warn(userId, "the download is refused: " + *refusal);
    return;
  }
  const Picture picture = engine::Texture::Decode(bytes, NATIVE_SAVE_KEY + userId);
  if (!picture) return;  // logged by the decoder
  Hold(userId, picture);
  const std::string png = picture->EncodePng();
  if (png.empty()) return;  // logged by the encoder
  if (!engine::DataFolder::WriteAtomic(FileNameOf(userId), png)) {
    Warn(userId, "the cache file could not be written");
    return;
  }
  // Saved only after the file is written. In the other order a failed write would leave the new
  // address paired with the old file, and the next lookup would load that file as current.
  SaveUrlWithUserId(userId, url);
  Announce(userId, picture);
}

void FacebookHeadManager::QueueFileLoad(FileLoad load) {
  loadHeadCorou.push_back(std::move(load));
  // Only the load that makes the queue non-empty starts the runner. With one already waiting the
  // size becomes 2, and the running routine picks up the new load too.
  if (loadHeadCorou.size() == 1) engine::MainThread::Post(RunFileLoads());
}

void FacebookHeadManager::RunFirstFileLoad() {
  if (loadHeadCorou.empty()) return;
  const FileLoad load = loadHeadCorou.front();
  LoadFromFile(load);
  // Removed only after the load, so a load queued by a listener during the notification finds the
  // queue non-empty and starts no second runner. The queue is checked again because a listener may
  // also have run it down.
  if (!loadHeadCorou.empty()) loadHeadCorou.pop_front();
}

void FacebookHeadManager::LoadFromFile(const FileLoad& load) {
  const auto bytes = engine::DataFolder::Read(load.fileName);
  if (!bytes) {
    Warn(load.userId, "the cache file could not be read");
    return;
  }
  const Picture picture = engine::Texture::Decode(*bytes, NATIVE_SAVE_KEY + load.userId);
  if (!picture) return;  // logged by the decoder
  Hold(load.userId, picture);
  Announce(load.userId, picture);
}

void FacebookHeadManager::Hold(const std::string& userId, const Picture& picture) {
  // A picture already held stays for the process: whoever shows it keeps
  // showing the same one.
  fbTextDic.emplace(userId, picture);
}

void FacebookHeadManager::Announce(const std::string& userId, const Picture& picture) {
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FACEBOOK_HEAD_SHOW, {userId, picture});
}
