/*
 * Keeps passwords in the session's Secret Service through libsecret. Each operation first goes
 * through isAvailable, which probes the bus once and caches the answer; on No it returns empty,
 * false or nothing without calling libsecret. The user name is the single lookup attribute, so
 * store, lookup and clear must all pass it under the same schema. Failures are logged, not thrown.
 */
#include "platform/credentials/SecretServiceStore.h"

#include <cstdlib>

#include <gio/gio.h>
#include <libsecret/secret.h>

#include "engine/base/Log.h"

namespace platform {

namespace {

// The schema name is matched along with the attribute, so renaming it would hide passwords already
// stored.
const SecretSchema* schema() {
  static const SecretSchema value = {
      "vn.gmclient.Password",
      SECRET_SCHEMA_NONE,
      {{"user", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &value;
}

// Asks the session bus whether the Secret Service is running or can be started. No session bus
// address means no bus: we never let GIO try to launch one.
bool secretServiceAnswers() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return false;
  GError* error = nullptr;
  // This connection is private, so closing it below leaves connections shared through GIO alone.
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address, static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  bool found = false;
  // A running service settles it with the first call; the second, made only when that fails or
  // says no, finds one the bus could start. Each waits at most 1000 ms for its reply.
  for (const char* method : {"NameHasOwner", "ListActivatableNames"}) {
    bool owner = std::string_view(method) == "NameHasOwner";
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        owner ? g_variant_new("(s)", "org.freedesktop.secrets") : nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 1000,
        nullptr, &error);
    if (!reply) {
      // GLib needs the error null again before the next call.
      g_clear_error(&error);
      continue;
    }
    if (owner) {
      gboolean has = FALSE;
      g_variant_get(reply, "(b)", &has);
      found = has;
    } else {
      GVariantIter* names = nullptr;
      const char* name = nullptr;
      g_variant_get(reply, "(as)", &names);
      // With &s the name points into the reply's data, so it is not freed here.
      while (g_variant_iter_next(names, "&s", &name)) {
        if (std::string_view(name) == "org.freedesktop.secrets") found = true;
      }
      g_variant_iter_free(names);
    }
    g_variant_unref(reply);
    if (found) break;
  }
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return found;
}

}  // namespace

bool SecretServiceStore::isAvailable() {
  // A No is kept for the life of this object: a service started later is not noticed.
  if (probe_ == Probe::Unknown) {
    probe_ = secretServiceAnswers() ? Probe::Yes : Probe::No;
    if (probe_ == Probe::No) engine::log("Credentials: no Secret Service; passwords are not remembered");
  }
  return probe_ == Probe::Yes;
}

std::string SecretServiceStore::getPassword(const std::string& user) {
  if (!isAvailable()) return "";
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "user", user.c_str(), nullptr);
  if (error) {
    engine::log("Credentials: lookup failed: %s", error->message);
    g_clear_error(&error);
  }
  // Null without an error means no password is stored for this user.
  if (!secret) return "";
  std::string password(secret);
  secret_password_free(secret);
  return password;
}

bool SecretServiceStore::setPassword(const std::string& user, const std::string& password) {
  if (!isAvailable()) return false;
  GError* error = nullptr;
  std::string label = "Game password for " + user;
  // Storing for a user who already has an entry replaces it.
  gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(),
                                               nullptr, &error, "user", user.c_str(), nullptr);
  if (error) {
    engine::log("Credentials: store failed: %s", error->message);
    g_clear_error(&error);
  }
  return stored;
}

void SecretServiceStore::clearPassword(const std::string& user) {
  if (!isAvailable()) return;
  GError* error = nullptr;
  secret_password_clear_sync(schema(), nullptr, &error, "user", user.c_str(), nullptr);
  if (error) {
    engine::log("Credentials: clear failed: %s", error->message);
    g_clear_error(&error);
  }
}

}  // namespace platform
