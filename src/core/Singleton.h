#pragma once

// Base of every service class: one function-local instance per service, made on first use, whose
// onCreate runs once, right after construction.
template <typename T>
class Singleton {
 public:
  virtual void onCreate() {}

  static T* getInstance() {
    static T instance;
    if (firstrun) {
      firstrun = false;
      instance.onCreate();
    }
    return &instance;
  }

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;

 private:
  static inline bool firstrun = true;
};
