#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/resource/Texture.h"
#include "foundation/Singleton.h"

// Profile pictures of the player and of the leaderboard players: held in
// memory for the process, cached as PNG files in the data folder, else
// downloaded. A lookup that cannot answer at once answers later with
// CMD_FACEBOOK_HEAD_SHOW (user id, picture). Each cache file remembers the
// address it came from in the plain preference "FBHeadTexture_" + user id;
// a different address is downloaded anew. The cache file is named after the
// MD5 of the user id, since ids come from peers and never become part of a
// path. Failures end quietly (a warning in the log): no picture, no
// notification, and the next lookup tries again. Main thread only.
class FacebookHeadManager : public Singleton<FacebookHeadManager> {
 public:
  using Picture = std::shared_ptr<const engine::Texture>;
  static inline const std::string NATIVE_SAVE_KEY = "FBHeadTexture_";

  // The picture when it is in memory; otherwise none, and the picture, when
  // it can be had, comes with the notification.
  Picture GetFBHead(const std::string& userId);
  std::string GetUrlWithUserId(const std::string& userId) const;
  void SaveUrlWithUserId(const std::string& userId, const std::string& url);
  // Rebuilds the address table from the held leaderboard of the current
  // scene (the timed event's in an event scene, else the permanent one).
  void UpdateUserUrlDic();

  // The cache file of a user.
  std::filesystem::path FilePathOf(const std::string& userId) const;
  // The table's address of a user ("" when it has none).
  std::string TableUrlOf(const std::string& userId) const;
  // File loads queued and not finished.
  std::size_t PendingFileLoads() const { return loadHeadCorou.size(); }
  // Runs the first queued file load and takes it off the queue (the queue's
  // runner, one frame per load).
  void RunFirstFileLoad();

 private:
  friend class foundation::BasicSingleton<FacebookHeadManager, foundation::GameSingletonFamily>;
  FacebookHeadManager();

  struct FileLoad {
    // Inside the data folder.
    std::string fileName;
    std::string userId;
  };

  static std::string FileNameOf(const std::string& userId);

  void Download(const std::string& url, const std::string& userId);
  void OnDownloaded(const std::string& url, const std::string& userId, const std::string& bytes);
  void QueueFileLoad(FileLoad load);
  void LoadFromFile(const FileLoad& load);
  void Hold(const std::string& userId, const Picture& picture);
  static void Announce(const std::string& userId, const Picture& picture);

  std::filesystem::path savePath;
  std::map<std::string, Picture> fbTextDic;
  std::map<std::string, std::string> fbUserUrlDic;
  std::deque<FileLoad> loadHeadCorou;
};
