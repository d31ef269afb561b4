#pragma once

#include "framework/namespaces.h"

// The places to hang diagnostics on. They write nothing: only unhandled errors reach standard error.

namespace KELMO_APP::Common::Utility::Log {

enum class LogProtocol { Http, Save, WebView };

/// Each takes a message, optionally after a condition and before a colour; the tagged ones take a tag first.
struct DebugLogger {
  static void Log(const auto&...) {}
  static void LogWarning(const auto&...) {}
  static void LogError(const auto&...) {}
  static void TaggedLog(const auto&...) {}
  static void TaggedLogWarning(const auto&...) {}
  static void TaggedLogError(const auto&...) {}
};

/// Each takes a `LogProtocol` and a message, optionally after a condition.
struct LoggerHandler {
  static void Log(const auto&...) {}
  static void LogWarning(const auto&...) {}
  static void LogError(const auto&...) {}
};

}  // namespace KELMO_APP::Common::Utility::Log

namespace KELMO_APP::Common::Utility::WebView {

struct WebViewLogger {
  static void LogOnPageStarted(std::string_view /*url*/) {}
  static void LogOnPageFinished(int /*status*/, std::string_view /*url*/) {}
  static void LogOnPageErrorReceived(int /*code*/, std::string_view /*message*/) {}
};

}  // namespace KELMO_APP::Common::Utility::WebView
