#pragma once
// The device the game runs on, behind interfaces so tests and scenarios can pick any device.
#include <string>
#include <vector>

namespace engine {

struct DeviceFacts {
  std::string operatingSystem = "Linux";
  int systemMemoryMB = 4096;
  int graphicsMemoryMB = 1024;
  float batteryLevel = 1.0f;  // 0..1, -1 when unknown
  std::string model = "Desktop";
  int screenWidth = 1080;
  int screenHeight = 1920;
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual DeviceFacts facts() const = 0;
};

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool internetReachable() const = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void openUrl(const std::string& url) = 0;
};

// Test doubles: fixed facts, a switchable connection, a record of opened addresses.
class FakeDevice : public DeviceInfo {
 public:
  DeviceFacts value;
  DeviceFacts facts() const override { return value; }
};

class FakeReachability : public Reachability {
 public:
  bool reachable = true;
  bool internetReachable() const override { return reachable; }
};

class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;
  void openUrl(const std::string& url) override { opened.push_back(url); }
};

}  // namespace engine
