-- What this version of the game says; version 2 replaces this file.
return {
    number = 1,
    greeting = "hello from version 1",
}
