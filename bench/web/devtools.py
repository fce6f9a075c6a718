"""One page of a Chromium that chromedriver started, through the page's own DevTools socket rather
than through chromedriver, which answers a command only once the page has handled it: here a
command can be sent without waiting for its answer, and the page's calls of a binding
(Runtime.addBinding) arrive as they are made."""
import asyncio
import contextlib
import json

import websockets


class DevToolsError(RuntimeError):
    pass


class Page:
    def __init__(self, socket, on_binding):
        self._socket = socket
        self._on_binding = on_binding
        self._next_id = 0
        self._waiting = {}
        self._reader = asyncio.get_running_loop().create_task(self._read())

    async def call(self, method, **params):
        """Sends a command and returns its result."""
        answer = asyncio.get_running_loop().create_future()
        self._waiting[await self.send(method, **params)] = answer
        return await answer

    async def send(self, method, **params):
        """Sends a command without waiting for its answer; returns its id."""
        self._next_id += 1
        await self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        return self._next_id

    async def _read(self):
        try:
            async for text in self._socket:
                message = json.loads(text)
                if message.get("method") == "Runtime.bindingCalled":
                    self._on_binding(message["params"]["name"], message["params"]["payload"])
                answer = self._waiting.pop(message.get("id"), None)
                if answer and not answer.done():
                    if "error" in message:
                        answer.set_exception(DevToolsError(message["error"].get("message")))
                    else:
                        answer.set_result(message.get("result", {}))
        finally:
            for answer in self._waiting.values():
                if not answer.done():
                    answer.set_exception(DevToolsError("the page's socket closed"))


@contextlib.asynccontextmanager
async def page(address, on_binding):
    """Yields the Page whose DevTools socket is at address (Chromium's devtools_address());
    on_binding(name, payload) is called with each call of a binding that the page makes."""
    async with websockets.connect(address, max_size=None) as socket:
        connection = Page(socket, on_binding)
        try:
            yield connection
        finally:
            connection._reader.cancel()
