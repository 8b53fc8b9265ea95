// A virtual X server of the test's own (Xvfb), for a browser that needs a display: started on
// the first free display number, stopped by its process.
import { spawn } from "node:child_process";

export async function startVirtualDisplay() {
  // -displayfd: Xvfb picks a free display and writes its number to the descriptor when ready.
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const number = await new Promise((resolve, reject) => {
    let text = "";
    server.stdio[3].on("data", (data) => {
      text += data;
      if (text.includes("\n")) resolve(text.trim());
    });
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`Xvfb ended (status ${code}) before it was ready`)));
  });
  return {
    display: `:${number}`,
    stop: () => new Promise((resolve) => {
      if (server.exitCode !== null) resolve();
      server.on("exit", resolve);
      server.kill();
    }),
  };
}
